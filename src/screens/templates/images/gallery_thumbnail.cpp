#include "screens/templates/images/gallery_thumbnail.h"

#include "base/random.h"
#include "screens/templates/images/images_utilities.h"

namespace zelvo {
namespace {

constexpr double firstSwing = 1;
constexpr double fullSwing = 2;
// In milliseconds. Each swing takes its own time, so that the thumbnails don't rock in step.
constexpr int quickestSwing = 100;
constexpr int slowestSwing = 150;

constexpr double liftedScale = 1.1;
constexpr Duration moveTime = 150ms;

}  // namespace

void GalleryThumbnail::show(const std::optional<Filetable>& file) {
  removeChildren();
  imagesUtilities::newThumbnail(*this, file, size);
}

void GalleryThumbnail::setShaking(bool shaking) {
  swing_.cancel();
  setRotation(0);
  if (shaking) swingTo(firstSwing);
}

void GalleryThumbnail::swingTo(double degrees) {
  const Duration time(scatteredInt(loop().now().count() + x() + y(), quickestSwing, slowestSwing));
  swing_ = animate(*this, {.rotation = degrees, .time = time}, {},
                   [this, degrees] { swingTo(degrees > 0 ? -fullSwing : fullSwing); });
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
  slide_.cancel();
  setPosition(position);
}

void GalleryThumbnail::slideTo(Point position) {
  slide_.cancel();
  slide_ = animate(*this, {.x = position.x, .y = position.y, .time = moveTime});
}

}  // namespace zelvo
