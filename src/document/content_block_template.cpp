/*
 * Applies a change to the text or picture, then answers with whether the whole block is ready. The
 * list's members and the picture share one JSON object, both when read and when written.
 */
#include "document/content_block_template.h"

#include "base/json.h"
#include "document/field_rule.h"

namespace zelvo {

ContentBlockTemplate::ContentBlockTemplate() : ContentBlockTemplate(Json()) {}

ContentBlockTemplate::ContentBlockTemplate(const Json& stored)
    : ListTemplate(classTag, stored, {"rows", "image"}), image_(stored) {}

const FieldRules& ContentBlockTemplate::rules() const {
  static const FieldRules rules = {
      {.key = FieldKey::Title, .constraints = {.maxLength = 20}},
      {.key = FieldKey::Description, .constraints = {.minLength = 1}, .required = true},
  };
  return rules;
}

PutResult ContentBlockTemplate::putAttribute(FieldKey field, FieldValue value, int buttons) {
  const PutResult result = put(field, std::move(value));
  // A rejection goes back as it is. Any other result gives way to the block's readiness: with
  // `buttons` at 2 and one row, even an accepted description leaves it unready.
  return result.code == PutCode::Rejected ? result : stored(ready(buttons));
}

PutResult ContentBlockTemplate::setImage(ImageBackend& backend, std::optional<ImageData> image, int buttons) {
  image_.set(backend, std::move(image));
  return stored(ready(buttons));
}

int ContentBlockTemplate::getNumberOfPendingImages() const {
  return image_.getNumberOfPendingImages() + ListTemplate::getNumberOfPendingImages();
}

Json ContentBlockTemplate::toJson() const {
  // The list makes the object first, since the picture is written into it.
  Json stored = ListTemplate::toJson();
  image_.writeInto(stored);
  return stored;
}

}  // namespace zelvo
