// The content of one screen: a TemplateData, an ImageTemplate, a ListTemplate or a ContentBlockTemplate.
// Its tag says which, so that a stored object is read back as the class that wrote it.
#pragma once

#include <memory>
#include <string_view>

#include "document/ruled_object.h"

namespace zelvo {

class TemplateContent : public RuledObject {
 public:
  /// A new object with its defaults, for a tag, an alias of one or a template id. Null for any other name.
  static std::unique_ptr<TemplateContent> make(std::string_view name);
  /// Null when no class answers to the stored tag. An alias tag is replaced by the class's own.
  static std::unique_ptr<TemplateContent> read(const Json& stored);

  /// A deep copy, of the same class.
  virtual std::unique_ptr<TemplateContent> clone() const = 0;

 protected:
  using RuledObject::RuledObject;
};

}  // namespace zelvo
