// The content of a screen that is a handful of fields: an action, a feed, a map, a video or a code. Its
// tag chooses the rules of the fields.
#pragma once

#include "document/template_content.h"

namespace zelvo {

class TemplateData : public TemplateContent {
 public:
  static bool hasRules(std::string_view tag);

  /// A new object, with the defaults of its fields.
  explicit TemplateData(std::string_view tag);
  /// A stored object never gains defaults.
  TemplateData(std::string_view tag, const Json& stored);

  PutResult putAttribute(FieldKey field, FieldValue value) { return put(field, std::move(value)); }
  void setDefaults();

  std::unique_ptr<TemplateContent> clone() const override { return std::make_unique<TemplateData>(*this); }

 private:
  const std::vector<FieldRule>& rules() const override;
};

}  // namespace zelvo
