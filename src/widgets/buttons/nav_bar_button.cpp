/*
 * Slides a labelled arrow, as one group, between x = 0, where it shows, and a parked place half
 * the content's width to the right. `enabled_` tells which way it was last sent, not where it
 * stands, so a repeated call changes nothing. Every real change cancels the running transition
 * before it starts its own move or jump.
 */
#include "widgets/buttons/nav_bar_button.h"

#include "engine/image.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr double fontSize = 36;
constexpr double arrowWidth = 170;
/// The room that the chevron takes at the picture's right end.
constexpr double chevronWidth = 34;
constexpr double backgroundHeight = 88;
constexpr double backgroundBleed = 8;
constexpr double parkedX = contentWidth / 2;
constexpr Duration slideTime = 300ms;

}  // namespace

NavBarButton::NavBarButton(Frame& frame, Options options)
    : Group(frame.stage),
      button_(newFlatRoundedCornersButton(frame, *this,
                                          {.text = frame.trans(options.text),
                                           .fontSize = fontSize,
                                           .width = arrowWidth,
                                           .colors = {options.defaultColor},
                                           .image = "assets/images/ahead.png",
                                           .imageOver = "assets/images/ahead-hover.png",
                                           .textInset = chevronWidth,
                                           .button = {.onRelease = std::move(options.onRelease),
                                                      .at = {options.right, options.y},
                                                      .anchor = anchors::topRight,
                                                      .id = options.id}})) {
  if (!options.backgroundImage.empty()) {
    // The margin right of the arrow is repeated on its left. With `right` at its default the
    // margin is 20, so an arrow 170 wide gets a picture of 170 + 40 + 8 = 218.
    const double margin = contentWidth - options.right;
    add<Image>({.file = options.backgroundImage,
                .size = Size{button_.width() + 2 * margin + backgroundBleed, backgroundHeight},
                .at = {contentWidth, button_.bounds().center().y},
                .anchor = anchors::right})
        .toBack();
  }
  // `enabled_` starts as true so that this call isn't dropped as a repeat.
  disable(Motion::AtOnce);
}

void NavBarButton::enable(Motion motion) {
  if (std::exchange(enabled_, true)) return;
  cancelTransitions();
  if (motion == Motion::Slide) {
    // Touches wait for the end of the slide, whereas disable() stops them before its slide begins.
    animate(*this, {.x = 0, .time = slideTime}, Easing::OutExpo, [this] { button_.setEnabled(true); });
  } else {
    setX(0);
    button_.setEnabled(true);
  }
}

void NavBarButton::disable(Motion motion) {
  if (!std::exchange(enabled_, false)) return;
  button_.setEnabled(false);
  cancelTransitions();
  if (motion == Motion::Slide) {
    animate(*this, {.x = parkedX, .time = slideTime});
  } else {
    setX(parkedX);
  }
}

}  // namespace zelvo
