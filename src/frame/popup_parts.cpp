/*
 * Each transition function first cancels what the node is running, and then hands new steps to the
 * engine along with the caller's callback. Popping in and out share one overshoot and the same two
 * durations, in opposite order. The caption and the gear are ordinary nodes, which whoever builds
 * a popup adds to its content.
 */
#include "frame/popup_parts.h"

#include "engine/text.h"
#include "engine/transition.h"
#include "frame/effects.h"
#include "frame/fonts.h"

namespace zelvo::popup {
namespace {

constexpr double overshootScale = 1.2;
constexpr Duration popTime = 300ms;
constexpr Duration settleTime = 75ms;
constexpr Duration fadeTime = 300ms;
constexpr double captionSize = 36;
constexpr double captionWidth = 580;
constexpr Size gearSize{160, 160};
constexpr Duration gearTurnTime = 3s;

}  // namespace

void grow(Node& node, Callback done) {
  node.cancelTransitions();
  animate(node, {{.scale = overshootScale, .time = popTime}, {.scale = 1, .time = settleTime}},
          Easing::InOutQuad, std::move(done));
}

void shrink(Node& node, Callback done) {
  node.cancelTransitions();
  const Step away{.scale = smallestScale, .time = popTime};
  // Only a node at exactly 1 swells to 1.2 first. One caught partway, say at 0.6, goes straight
  // down to smallestScale, in 300 ms rather than 375.
  if (node.xScale() == 1) {
    animate(node, {{.scale = overshootScale, .time = settleTime}, away}, Easing::InOutQuad, std::move(done));
  } else {
    animate(node, away, Easing::InOutQuad, std::move(done));
  }
}

void fade(Node& node, double alpha, Callback done) {
  node.cancelTransitions();
  animate(node, {.alpha = alpha, .time = fadeTime}, {}, std::move(done));
}

Text& addCaption(Group& parent, std::string text, double y) {
  return parent.add<Text>({.text = std::move(text),
                           .font = FONT8,
                           .size = captionSize,
                           .width = captionWidth,
                           .align = Align::Center,
                           .at = {0, y},
                           .anchor = anchors::top});
}

SpinningGear::SpinningGear(Stage& stage)
    : Image(stage, {.file = "assets/images/loading.png", .size = gearSize}) {}

void SpinningGear::play() {
  // The turning is tied to spin_, the scope that stop() ends.
  spin(*this, spin_.restart(), gearTurnTime);
}

}  // namespace zelvo::popup
