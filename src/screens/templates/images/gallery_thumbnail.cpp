/*
 * Moves and scales one thumbnail of the grid. Size and place have a transition each, so a picture
 * can shrink back while it slides, and a new movement cancels only its own kind.
 */
#include "screens/templates/images/gallery_thumbnail.h"

#include "frame/effects.h"
#include "screens/templates/images/images_utilities.h"

namespace zelvo {
namespace {

constexpr double liftedScale = 1.1;
constexpr Duration moveTime = 150ms;

}  // namespace

void GalleryThumbnail::show(const std::optional<Filetable>& file) {
  removeChildren();
  imagesUtilities::newThumbnail(*this, file, size);
}

void GalleryThumbnail::setShaking(bool shaking) {
  swing_.end();
  // The rocking may end at an angle, so the picture is set upright before it rests or starts anew.
  setRotation(0);
  if (shaking) wobble(*this, swing_.restart());
}

void GalleryThumbnail::lift() {
  toFront();
  scaleTo(liftedScale);
}

void GalleryThumbnail::putDown() {
  scaleTo(1);
}

void GalleryThumbnail::scaleTo(double scale) {
  scaling_.cancel();
  scaling_ = animate(*this, {.scale = scale, .time = moveTime});
}

void GalleryThumbnail::jumpTo(Point position) {
  // A slide still under way would pull the picture from its new place.
  slide_.cancel();
  setPosition(position);
}

void GalleryThumbnail::slideTo(Point position) {
  slide_.cancel();
  slide_ = animate(*this, {.x = position.x, .y = position.y, .time = moveTime});
}

}  // namespace zelvo
