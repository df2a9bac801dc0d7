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
  // Either way it first draws breath in the other direction.
  const bool zooms = exit == Exit::ZoomPast;
  animate(*this,
          {{.scale = zooms ? 0.4 : 1, .time = 267ms, .delay = showingTime},
           {.scale = zooms ? 15 : 0.001, .time = 533ms}},
          Easing::InOutQuad, std::move(done));
}

LoadingLogo::LoadingLogo(Frame& frame, Label label)
    : Group(frame.stage), logo_(add<AnimatedLogo>(frame.metrics.center())) {
  auto& dim = addTouchBlocker(*this);
  dim.toBack();
  popup::fade(dim, popup::dimAlpha);
  if (label == Label::Loading)
    popup::addCaption(add<Group>(frame.metrics.center()), frame.trans("loading"), labelOffset);
  logo_.playForever();
}

void LoadingLogo::finish(AnimatedLogo::Exit exit, Callback done) {
  logo_.runAnimation(exit, [this, done = std::move(done)] {
    remove();
    callIfSet(done);
  });
}

}  // namespace zelvo
