/*
 * Builds the rectangles that take touches for what lies under or over them. The two add functions
 * put plain ones into a group, while TouchOverlay runs its touches through buttonTouchHandle and
 * its taps through a listener of its own, both governed by enabled_.
 */
#include "frame/touch_overlay.h"

#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

// The anchor and the point must name the same spot: the top-left corner of a given box, or the
// centre of the content area.
RectangleOptions shapeOf(const TouchOverlayOptions& options, const Rect& contentArea) {
  const Rect box = options.box.value_or(contentArea);
  const Anchor anchor = options.box ? anchors::topLeft : anchors::center;
  return {.size = box.size(),
          .radius = options.radius,
          .at = box.at(anchor),
          .anchor = anchor,
          .fill = options.color,
          .id = options.id};
}

}  // namespace

Rectangle& addTouchBlocker(Group& parent) {
  const Rect area = parent.stage().contentArea();
  auto& blocker = parent.add<Rectangle>({.size = area.size(), .at = area.center(), .fill = colors::black});
  blocker.setAlpha(0);
  blocker.setTouchable(true);
  blocker.makeModal();
  return blocker;
}

Rectangle& addTouchArea(Group& parent, RectangleOptions box) {
  box.fill = colors::transparent;
  return parent.add<Rectangle>(std::move(box));
}

TouchOverlay::TouchOverlay(Frame& frame, Options options)
    : Rectangle(frame.stage, shapeOf(options, frame.metrics.area())) {
  setTouchable(true);
  buttonTouchHandle(frame, *this,
                    {.isEnabled = [this] { return enabled_; }, .onRelease = std::move(options.onRelease)});
  tapped.connect(*this, [this, onTap = std::move(options.onTap)](const TapEvent&) {
    // Answering false leaves the tap untaken.
    if (!enabled_) return false;
    callIfSet(onTap);
    return true;
  });
}

void TouchOverlay::resize(Size size, Duration time, Callback done) {
  animate(*this, {.width = size.width, .height = size.height, .time = time}, {}, std::move(done));
}

}  // namespace zelvo
