/*
 * Loops the logo's sprite sheet and makes it leave by animating its scale. LoadingLogo sets that
 * sprite over a dimmed layer that blocks touches, and takes itself away once the logo's exit is
 * over.
 */
#include "frame/animated_logo.h"

#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/popup_parts.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Size frameSize{400, 400};
constexpr int frameCount = 20;
constexpr Duration loopTime = 667ms;
constexpr double restingScale = 0.5;
constexpr Duration showingTime = 2500ms;
constexpr double labelOffset = 120;
constexpr Duration breathTime = 267ms;
constexpr Duration exitTime = 533ms;

/// Either way the logo first draws breath in the other direction.
struct ExitScales {
  // Absolute scales, to be read against the resting 0.5: one exit dips to 0.4 and grows to 15, the
  // other swells to 1 and shrinks almost to nothing.
  double breath;
  double end;
};
constexpr ExitScales zoomPast{0.4, 15};
constexpr ExitScales shrinkAway{1, 0.001};

}  // namespace

AnimatedLogo::AnimatedLogo(Stage& stage, Point at)
    : Sprite(stage, {.sheet = "assets/sheets/logo.png",
                     .frameSize = frameSize,
                     .frameCount = frameCount,
                     .time = loopTime,
                     .at = at}) {
  setScale(restingScale);
}

void AnimatedLogo::runAnimation(Exit exit, Callback done) {
  playForever();
  const ExitScales& scales = exit == Exit::ZoomPast ? zoomPast : shrinkAway;
  // The delay of the first step is the time that the logo simply plays. `done` is due after 2500 +
  // 267 + 533 = 3300ms.
  animate(*this,
          {{.scale = scales.breath, .time = breathTime, .delay = showingTime},
           {.scale = scales.end, .time = exitTime}},
          Easing::InOutQuad, std::move(done));
}

LoadingLogo::LoadingLogo(Frame& frame, Label label)
    : Group(frame.stage), logo_(add<AnimatedLogo>(frame.metrics.center())) {
  // The logo was added in the initialiser list, before this layer, so the layer has to go to the
  // back or it would cover the logo.
  auto& dim = addTouchBlocker(*this);
  dim.toBack();
  popup::fade(dim, popup::dimAlpha);
  if (label == Label::Loading) {
    popup::addCaption(add<Group>(frame.metrics.center()), frame.trans("loading"), labelOffset);
  }
  logo_.playForever();
}

void LoadingLogo::finish(AnimatedLogo::Exit exit, Callback done) {
  // The exit belongs to the logo, so if the logo is removed before it ends, neither the removal
  // here nor `done` runs.
  logo_.runAnimation(exit, [this, done = std::move(done)] {
    remove();
    callIfSet(done);
  });
}

}  // namespace zelvo
