/*
 * Holds an owner's picture between reading and writing, and writes back unchanged a stored value
 * that it can't read. At most one of `holder_` and `unknown_` is set; `set` drops the unreadable
 * value even when it removes the picture.
 */
#include "document/single_image.h"

#include "base/json.h"

namespace zelvo {

SingleImage::SingleImage(const Json& storedOwner) {
  const Json& stored = memberAt(storedOwner, "image");
  if (stringAt(stored, "_class") == ImageTemplate::classTag) {
    holder_.emplace(stored);
  } else if (storedOwner.contains("image")) {
    unknown_ = FieldValue::fromJson(stored);
  }
}

void SingleImage::set(ImageBackend& backend, std::optional<ImageData> image) {
  unknown_.reset();
  if (!holder_) holder_.emplace();
  if (image) {
    holder_->replaceImage(backend, std::move(*image), 1);
  } else {
    holder_->removeImage(backend);
    // Without a holder, `writes` turns false.
    holder_.reset();
  }
}

void SingleImage::writeInto(Json& storedOwner) const {
  if (unknown_) storedOwner["image"] = unknown_->json();
  if (holder_) storedOwner["image"] = holder_->toJson();
}

// Call this only while `writes` is true and the owner has an "image".
bool SingleImage::matchesIn(const Json& storedOwner) const {
  const Json& stored = storedOwner.at("image");
  return holder_ ? holder_->matches(stored) : unknown_->json() == stored;
}

}  // namespace zelvo
