#include "screens/overlays/kinds/dimmed_overlay.h"

#include <array>

#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double dimAlpha = 0.6;
constexpr Duration dimTime = 250ms;
constexpr Duration exitTime = 300ms;
constexpr double smallestScale = 0.01;

struct Motion {
  Duration entryTime;
  Easing entry;
  Easing exit;
  /// Where the card is while it is away: its scale, and its distance from home in screens.
  double scale;
  Point screens;
  Sound arrival;
};

const Motion& motionOf(OverlayEntrance entrance) {
  static constexpr std::array motions{
      Motion{600ms, Easing::OutElastic, Easing::InBack, smallestScale, {}, Sound::None},
      Motion{300ms, Easing::OutBack, Easing::InBack, smallestScale, {}, Sound::Warning},
      Motion{300ms, Easing::Linear, Easing::Linear, 1, {0, 1}, Sound::Warning},
      Motion{300ms, Easing::InQuart, Easing::OutQuart, 1, {1, 0}, Sound::None},
  };
  return motions[static_cast<std::size_t>(entrance)];
}

Point awayFrom(Point home, const Motion& motion, const Metrics& metrics) {
  return home + Point{motion.screens.x * metrics.W, motion.screens.y * metrics.H};
}

}  // namespace

DimmedOverlay::DimmedOverlay(Frame& frame, const OverlayCard& card)
    : Overlay(frame, card.reference),
      entrance_(card.entrance),
      outsideTap_(card.outsideTap),
      backgroundLayer_(
          add<TouchOverlay>(frame, {.color = colors::black, .onRelease = [this] { onOutsideTap(); }})),
      carrier_(add<Group>(card.entrance == OverlayEntrance::Zoom ? reference() : card.box.center())),
      home_(carrier_.position()),
      view_(carrier_.add<Group>(card.box.at(anchors::topLeft) - home_)),
      bg_(view_.add<TouchOverlay>(frame, {.box = Rect{0, 0, card.box.width, card.box.height},
                                          .radius = card.radius,
                                          .color = card.color,
                                          .onRelease = [this] { stage().dismissKeyboard(); },
                                          .id = "overlay_card"})) {
  backgroundLayer_.setAlpha(0);
}

double DimmedOverlay::sceneWidth() const {
  return bg_.width();
}

double DimmedOverlay::sceneHeight() const {
  return bg_.height();
}

void DimmedOverlay::animateIn(Callback done) {
  const Motion& motion = motionOf(entrance_);
  fadeDimLayer(dimAlpha);
  carrier_.setPosition(awayFrom(home_, motion, frame().metrics));
  carrier_.setScale(motion.scale);
  animate(carrier_, {.x = home_.x, .y = home_.y, .scale = 1, .time = motion.entryTime}, motion.entry,
          [this, sound = motion.arrival, done = std::move(done)] {
            frame().audioController.play(sound);
            done();
          });
}

void DimmedOverlay::animateOut(Callback done) {
  const Motion& motion = motionOf(entrance_);
  const Point away = awayFrom(home_, motion, frame().metrics);
  fadeDimLayer(0);
  carrier_.cancelTransitions();
  animate(carrier_, {.x = away.x, .y = away.y, .scale = motion.scale, .time = exitTime}, motion.exit,
          std::move(done));
}

void DimmedOverlay::onOutsideTap() {
  if (outsideTap_ == OutsideTap::Closes) closeOverlay();
  if (outsideTap_ == OutsideTap::DismissesKeyboard) stage().dismissKeyboard();
}

void DimmedOverlay::fadeDimLayer(double alpha) {
  backgroundLayer_.cancelTransitions();
  animate(backgroundLayer_, {.alpha = alpha, .time = dimTime});
}

}  // namespace zelvo
