/*
 * Shows a photo behind a pale veil with a hole in it, and writes the part of the photo that lies
 * in the hole to a file. setImage() puts the photo into photoLayer_ and hands it to
 * PinchZoomRotate; capture() later turns its position and scale back into photo pixels. photo_ is
 * set while there is something to capture, and capture() itself empties it. frameSize_ is the size
 * the frame is meant to have, which the outline may still be approaching.
 */
#include "widgets/photo/photo_editing_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/image.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/photo_trimmer.h"
#include "widgets/photo/pinch_zoom_rotate.h"

namespace zelvo {
namespace {

constexpr double heightPerFrameHeight = 1.4;
constexpr Color veilColor = Color::grey(1, 0.7);
constexpr Stroke outlineStroke{2, Color::rgb255(90, 150, 251)};
constexpr Color shadeColor = Color::rgb255(230, 235, 240);
constexpr Size shadeSize{contentWidth, 20};
constexpr Duration reshapeTime = 200ms;

}  // namespace

PhotoEditingFrame::PhotoEditingFrame(Frame& frame, const Options& options)
    : Group(frame.stage),
      frame_(frame),
      area_{0, 0, options.width, options.height.value_or(options.frameSize.height * heightPerFrameHeight)},
      photoLayer_(addPhotoLayer(options)),
      veil_(add<Rectangle>({.size = area_.size(), .at = area_.center(), .fill = veilColor})),
      outline_(add<Rectangle>(
          {.at = area_.center(), .fill = colors::transparent, .stroke = outlineStroke, .id = "crop_frame"})),
      frameRef_(outline_) {
  // With a metaFrame, an unseen rectangle of fixed size serves as the reference for gestures;
  // otherwise it is the outline, which changes with the frame.
  if (options.metaFrame) {
    frameRef_ = add<Rectangle>({.size = *options.metaFrame, .at = area_.center()});
    frameRef_->setVisible(false);
  }
  const Color clear = shadeColor.withAlpha(0);
  for (const auto& [edge, gradient] : {std::pair{anchors::top, Gradient{shadeColor, clear}},
                                       std::pair{anchors::bottom, Gradient{clear, shadeColor}}}) {
    add<Rectangle>({.size = shadeSize, .at = area_.at(edge), .anchor = edge, .gradient = gradient});
  }
  updateFrameNow(options.frameSize);
}

Group& PhotoEditingFrame::addPhotoLayer(const Options& options) {
  addBackdrop(*this, options.background, area_.size());
  // The layer's origin is the centre of the area, so a photo's position is its offset from the
  // middle of the frame. capture() relies on this.
  auto& layer = add<Group>(area_.center());
  if (options.mask) layer.setClip(Rect::centeredOn({}, *options.mask));
  return layer;
}

void PhotoEditingFrame::setImage(const Bitmap& photo, Size output) {
  clear();
  auto& body = photoLayer_.add<Image>({.bitmap = photo});
  // The larger ratio makes the photo cover the whole area: 1000 by 500 in an area of 640 by 560 is
  // scaled by 1.12, not 0.64.
  body.setScale(std::max(area_.width / body.width(), area_.height / body.height()));

  // Goes by the output's longer side, and by the height if it is square. A frame 600 wide for an
  // output of 1200 by 800 gives 0.5.
  const double unitsPerOutputPixel =
      output.width > output.height ? frameSize_.width / output.width : frameSize_.height / output.height;
  PinchZoomRotate::addBody(frame_, body,
                           {.frameRef = frameRef_,
                            .textureLimit = frame_.platform.info().maxTextureSize * unitsPerOutputPixel * 2});
  photo_ = photo;
  body_ = body;
}

bool PhotoEditingFrame::setImage(const Filetable& photo, Size output) {
  const auto path = frame_.folders.pathOf(photo);
  const auto bitmap = path ? Bitmap::load(*path) : std::nullopt;
  // A file that can't be found or loaded leaves the present photo in place, as clear() hasn't run
  // yet.
  bitmap ? setImage(*bitmap, output) : frame_.imageUtility.showMemoryError();
  return bitmap.has_value();
}

void PhotoEditingFrame::clear() {
  photoLayer_.removeChildren();
  photo_.reset();
}

void PhotoEditingFrame::updateFrame(Size size, Callback done) {
  // Compares with the goal, not with what is drawn: the same size asked for again during the
  // animation runs `done` at once and lets the animation go on.
  if (size == frameSize_) return callIfSet(done);
  frameSize_ = size;
  reshaping_.cancel();
  // Starts from the size now drawn, so a change of mind halfway doesn't make the frame jump.
  const auto reshape = [this, from = outline_.size(), size](double progress) {
    drawFrame({std::lerp(from.width, size.width, progress), std::lerp(from.height, size.height, progress)});
  };
  reshaping_ = tween(loop(), *this, reshapeTime, Easing::InOutQuad, reshape, std::move(done));
}

void PhotoEditingFrame::updateFrameNow(Size size) {
  frameSize_ = size;
  reshaping_.cancel();
  drawFrame(size);
}

void PhotoEditingFrame::drawFrame(Size size) {
  outline_.setSize(size);
  // The hole is centred on the veil as the outline is on the area, so the two must be resized
  // together.
  veil_.setHole(Rectangle::Hole{Rect::centeredOn({}, size)});
}

bool PhotoEditingFrame::capture(const Filetable& target, std::optional<Size> size) {
  if (!photo_) {
    frame_.imageUtility.showMemoryError();
    return false;
  }
  // For a photo of 2000 by 1000 at scale 0.5, moved 100 to the right, a frame of 400 by 400 is 800
  // by 800 pixels. Its centre is 1000 - 100 * 2 = 800 across and 500 down, so the crop runs from
  // (400, 100) to (1200, 900).
  const double pixelsPerUnit = 1 / body_->yScale();
  const Point photoCenter{body_->width() / 2, body_->height() / 2};
  const Rect framed = Rect::centeredOn(photoCenter - body_->position() * pixelsPerUnit,
                                       size.value_or(frameSize_) * pixelsPerUnit);
  const auto path = frame_.folders.pathOf(target);
  const WriteResult written = path ? cropImage(*photo_, *path, framed) : WriteResult::Failed;
  // The photo goes even if the write failed, so another capture needs setImage() first.
  clear();
  return frame_.imageUtility.reportWrite(written);
}

}  // namespace zelvo
