#include "widgets/bars/status_bar.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double left = 45;
constexpr double dotPitch = 15;
constexpr const char* emptyDot = "assets/images/cirlce_empty.png";
constexpr const char* filledDot = "assets/images/circle_filled.png";
constexpr double labelSize = 9;
constexpr Duration labelFadeTime = 100ms;

}  // namespace

KSStatusBar::KSStatusBar(Frame& frame, std::vector<std::string> stepIds)
    : Group(frame.stage, {left, frame.metrics.halfSafeAreaHeightFactor}),
      stepIds_(std::move(stepIds)),
      label_(navBarText(*this, {.text = "", .font = FONT4, .size = labelSize})) {
  while (dots_.size() < stepIds_.size()) {
    dots_.push_back(
        &add<Image>({.file = emptyDot, .at = {dotPitch * dots_.size(), 0}, .anchor = anchors::topLeft}));
  }
  label_.setX(dotPitch * dots_.size());
  label_.setId("status_label");
}

void KSStatusBar::setText(std::string_view) {
  label_.setText({});
  animate(label_, {.alpha = 1, .time = labelFadeTime});
}

void KSStatusBar::setEnabled(int position, bool filled) {
  dots_.at(position - 1)->setFile(filled ? filledDot : emptyDot);
}

void KSStatusBar::setPhase(std::string_view stepId) {
  const auto step = std::ranges::find(stepIds_, stepId);
  if (step != stepIds_.end()) fillFirst(static_cast<int>(step - stepIds_.begin()) + 1);
}

void KSStatusBar::fillFirst(int count) {
  for (int position = 1; position <= std::ssize(dots_); ++position) setEnabled(position, position <= count);
}

}  // namespace zelvo
