// The content of a card with a title, a text and perhaps a header picture. Its rows are its buttons.
#pragma once

#include "document/list_template.h"
#include "document/single_image.h"

namespace zelvo {

class ContentBlockTemplate : public ListTemplate {
 public:
  static constexpr std::string_view classTag = "ContentBlockTemplate";

  ContentBlockTemplate();
  explicit ContentBlockTemplate(const Json& stored);

  /// Takes the title and the description. `buttons` is the number of rows that the block needs.
  PutResult putAttribute(FieldKey field, FieldValue value, int buttons = 0);
  /// Replaces or removes the header picture. A new one starts to upload.
  PutResult setImage(ImageBackend& backend, std::optional<ImageData> image, int buttons = 0);
  std::optional<ImageData> getImage() const { return image_.get(); }

  bool ready() const override { return ready(0); }
  bool ready(int buttons) const {
    return getAttribute(FieldKey::Description) && getNumberOfRows() >= buttons;
  }

  int getNumberOfPendingImages() const override;
  Json toJson() const override;
  /// Its picture goes over the list's members, so it is compared whole.
  bool matches(const Json& stored) const override { return matchesWhole(stored); }
  std::unique_ptr<TemplateContent> clone() const override {
    return std::make_unique<ContentBlockTemplate>(*this);
  }

 private:
  const std::vector<FieldRule>& rules() const override;

  SingleImage image_;
};

}  // namespace zelvo
