// The one picture of a row or a content block. It is stored under "image" as a list of one.
#pragma once

#include <optional>

#include "document/image_template.h"

namespace zelvo {

class SingleImage {
 public:
  SingleImage() = default;
  explicit SingleImage(const Json& storedOwner);

  std::optional<ImageData> get() const { return holder_ ? holder_->getImage() : std::nullopt; }
  void set(ImageBackend& backend, std::optional<ImageData> image);
  int getNumberOfPendingImages() const { return holder_ ? holder_->getNumberOfPendingImages() : 0; }

  void writeInto(Json& storedOwner) const;
  /// Whether `writeInto` puts anything into the owner.
  bool writes() const { return holder_ || unknown_; }
  /// Whether the owner's stored "image" is what `writeInto` would put there, when it writes one.
  bool matchesIn(const Json& storedOwner) const;

 private:
  std::optional<ImageTemplate> holder_;
  /// What was stored in the holder's place, null included, if we can't read it.
  std::optional<FieldValue> unknown_;
};

}  // namespace zelvo
