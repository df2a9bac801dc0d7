/*
 * Holds either a thumbnail or an add button, and reports taps along with which of the two is
 * there. Each change empties the slot before it draws.
 */
#include "screens/templates/images/content_image_view.h"

#include "screens/templates/images/images_utilities.h"

namespace zelvo {

ContentImageView::ContentImageView(Stage& stage, Options options) : Group(stage, options.at) {
  setId(std::move(options.id));
  removeImage();
  // The flag is read at the time of the tap, so one connection serves both states.
  tapped.connect(*this, [this, onRelease = std::move(options.onAddButtonRelease)](const TapEvent&) {
    callIfSet(onRelease, hasImage_);
    return true;
  });
}

void ContentImageView::addImage(const std::optional<Filetable>& file) {
  slot_.removeChildren();
  imagesUtilities::newThumbnail(slot_, file, size);
  hasImage_ = true;
}

void ContentImageView::removeImage() {
  slot_.removeChildren();
  imagesUtilities::createButton(slot_, {.size = size, .fill = imagesUtilities::emptyAreaColor});
  hasImage_ = false;
}

}  // namespace zelvo
