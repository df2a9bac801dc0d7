#include "widgets/panels/dynamic_layer.h"

#include "engine/image.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double shadowWidth = 35;
constexpr double overshootX = 590;
constexpr double reboundX = 536;
constexpr double asideX = 542;
constexpr double homeReboundX = 10;
constexpr Duration slideTime = 250ms;
constexpr Duration reboundTime = 125ms;
constexpr Duration settleTime = 75ms;
constexpr Duration leaveTime = 150ms;

}  // namespace

KSDynamicLayer::KSDynamicLayer(Frame& frame) : Group(frame.stage), frame_(frame), content_(add<Group>()) {
  add<Image>({.file = "assets/images/leftPanelVShadow.png",
              .size = Size{shadowWidth, frame.metrics.H + frame.metrics.androidBottomSoftNavBarHeight},
              .anchor = anchors::topRight});
}

bool KSDynamicLayer::moveAside(Callback done) {
  if (moving_) return false;
  applyMask();
  // Overshoots and settles, so the layer seems to have weight.
  return slide({{.x = overshootX, .time = slideTime},
                {.x = reboundX, .time = reboundTime},
                {.x = asideX, .time = settleTime}},
               std::move(done));
}

bool KSDynamicLayer::moveOfc(Callback done) {
  return slide({{.x = contentWidth, .time = leaveTime}}, std::move(done));
}

bool KSDynamicLayer::resetPosition(Callback done) {
  return slide(
      {{.x = 0, .time = slideTime}, {.x = homeReboundX, .time = reboundTime}, {.x = 0, .time = settleTime}},
      [this, done = std::move(done)] {
        clearModalLayer();
        clearMask();
        callIfSet(done);
      });
}

bool KSDynamicLayer::slide(std::initializer_list<Step> steps, Callback done) {
  if (std::exchange(moving_, true)) return false;
  // All of it moves and nothing in it does: painted from one raster, a frame costs little more than a copy.
  // Only the content is rasterised: it covers its box, so its raster is copied rather than blended, and the
  // shadow beside it is a thin strip.
  content_.setRasterised(true);
  animate(*this, steps, Easing::InOutQuad, [this, done = std::move(done)] {
    moving_ = false;
    content_.setRasterised(false);
    callIfSet(done);
  });
  return true;
}

void KSDynamicLayer::blockTouch(Callback onRelease) {
  clearModalLayer();
  const auto release = [this, onRelease = std::move(onRelease)] {
    if (!moving_) onRelease();
  };
  blocker_ = add<TouchOverlay>(frame_, {.onRelease = release, .id = "drawer_outside"});
}

void KSDynamicLayer::clearModalLayer() {
  if (blocker_) blocker_->remove();
}

void KSDynamicLayer::applyMask() {
  // The mask is a plain box, and a clip spares the slide an offscreen pass on every frame.
  content_.setClip(frame_.metrics.area());
}

}  // namespace zelvo
