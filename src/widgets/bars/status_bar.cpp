#include "widgets/bars/status_bar.h"

#include <algorithm>

#include "engine/image.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr double left = 45;
constexpr double dotPitch = 15;
constexpr const char* emptyDot = "assets/images/cirlce_empty.png";
constexpr const char* filledDot = "assets/images/circle_filled.png";

}  // namespace

KSStatusBar::KSStatusBar(Frame& frame, std::vector<std::string> stepIds)
    : Group(frame.stage, {left, frame.metrics.halfSafeAreaHeightFactor}), stepIds_(std::move(stepIds)) {
  while (dots_.size() < stepIds_.size()) {
    dots_.push_back(
        &add<Image>({.file = emptyDot, .at = {dotPitch * dots_.size(), 0}, .anchor = anchors::topLeft}));
  }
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
