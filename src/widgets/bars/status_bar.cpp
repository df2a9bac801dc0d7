/*
 * Shows progress as a row of dots, where a filled dot stands for a step reached. setPhase() turns
 * a step id into a count, fillFirst() goes over the dots with that count, and setEnabled() swaps
 * the picture of one dot. The order of the ids given to the constructor is therefore the order of
 * the dots.
 */
#include "widgets/bars/status_bar.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double left = 45;
constexpr double dotPitch = 15;
constexpr double dotWidth = 12;
constexpr const char* emptyDot = "assets/images/cirlce_empty.png";
constexpr const char* filledDot = "assets/images/circle_filled.png";
constexpr double labelSize = 9;
constexpr Duration labelFade = 100ms;

std::vector<Image*> addDots(Group& bar, std::size_t count) {
  std::vector<Image*> dots;
  // The vector's size is both the counter and the index of the next dot, which puts the dots at 0,
  // 15, 30 and so on.
  while (dots.size() < count) {
    dots.push_back(
        &bar.add<Image>({.file = emptyDot, .at = {dotPitch * dots.size(), 0}, .anchor = anchors::topLeft}));
  }
  return dots;
}

}  // namespace

// stepIds_ must stay declared before dots_, and dots_ before label_: the number of dots comes from
// the stored ids, and the label's place, one pitch after the last dot's left edge, from the number
// of dots.
KSStatusBar::KSStatusBar(Frame& frame, std::vector<std::string> stepIds)
    : Group(frame.stage, {left, frame.metrics.halfSafeAreaHeightFactor}),
      stepIds_(std::move(stepIds)),
      dots_(addDots(*this, stepIds_.size())),
      label_(navBarText(add<Group>(Point{dotPitch * dots_.size(), 0}),
                        {.text = "", .font = FONT4, .size = labelSize})) {
  setId("progress_dots");
}

double KSStatusBar::dotsReach(std::size_t steps) {
  // Four steps reach 45 + 3 * 15 + 12 = 102. The count must be at least 1, as the subtraction is
  // unsigned and would wrap at 0.
  return left + dotPitch * static_cast<double>(steps - 1) + dotWidth;
}

void KSStatusBar::setText(std::string_view) {
  label_.setText("");
  animate(label_, {.alpha = 1, .time = labelFade});
}

void KSStatusBar::setEnabled(int position, bool filled) {
  // at() throws for a position outside 1 to the number of dots.
  dots_.at(position - 1)->setFile(filled ? filledDot : emptyDot);
}

void KSStatusBar::setPhase(std::string_view stepId) {
  const auto step = std::ranges::find(stepIds_, stepId);
  // The index counts from 0 and fillFirst() takes a count, so the third id fills three dots.
  if (step != stepIds_.end()) fillFirst(static_cast<int>(step - stepIds_.begin()) + 1);
}

void KSStatusBar::fillFirst(int count) {
  for (int position = 1; position <= std::ssize(dots_); ++position) setEnabled(position, position <= count);
}

}  // namespace zelvo
