/*
 * Shows one page at a time, either a picture or the add position, and builds it anew on each
 * change. Both addImage and removeImage start with newPage, which clears the old page and connects
 * the tap.
 */
#include "screens/templates/images/single_image_view.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "screens/templates/images/images_utilities.h"
#include "widgets/photo/pinch_zoom_rotate.h"

namespace zelvo {

SingleImageView::SingleImageView(Frame& frame, Options options)
    : ImagesView(frame, std::move(options)), frame_(frame) {
  // Starts as an empty add position.
  removeImage(1);
}

Size SingleImageView::area() const {
  return {Metrics::W, options().height};
}

Group& SingleImageView::newPage(bool hasImage) {
  removeChildren();
  auto& page = add<Group>(Point{Metrics::w, options().height / 2});
  reportTaps(
      page, [] { return 1; }, hasImage);
  return page;
}

void SingleImageView::addImage(int, const std::optional<Filetable>& file) {
  Group& page = newPage(true);
  page.add<Rectangle>({.size = area()});
  Image* picture = imagesUtilities::loadPicture(page, file);
  // The page still reports a picture here, so one that can't be read can be replaced or removed.
  if (!picture) {
    imagesUtilities::newThumbnail(page, {}, area());
    return;
  }
  // Fitted to the screen's size rather than to area(); the clip set by the base cuts what reaches
  // beyond the view.
  imagesUtilities::fitImageInScreen(*picture, frame_.metrics.size());
  if (options().zoomable) PinchZoomRotate::addBody(frame_, *picture);
}

void SingleImageView::removeImage(int) {
  imagesUtilities::createButton(newPage(false), {.size = area(), .fill = imagesUtilities::emptyAreaColor});
}

}  // namespace zelvo
