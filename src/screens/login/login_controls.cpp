/*
 * Provides a window that grows and shrinks with the number of rows, a submit button with an
 * enabled look, and a logo that fades into a checkmark. None of them knows the login model: their
 * owner passes in row counts, flags and callbacks.
 */
#include "screens/login/login_controls.h"

#include <cmath>

#include "engine/image.h"
#include "frame/frame.h"
#include "screens/login/login_text_field.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr int mostRows = 4;
constexpr double gridSlack = 5;
constexpr Size submitSize{551, 90};
constexpr double submitFontSize = 36;
constexpr Color submitColor = Color::rgb255(158, 5, 80);
constexpr Duration markFadeTime = 100ms;

}  // namespace

FieldsGrid::FieldsGrid(Stage& stage) : Group(stage) {
  // setVisibleFields() reads the height of the current clip, so there must be one from the start.
  // Four rows give 4 * 80 + 5 = 325.
  setClip(Rect{0, 0, contentWidth, heightFor(mostRows)});
}

double FieldsGrid::heightFor(int rows) {
  return rows * LoginTextField::pitch + gridSlack;
}

void FieldsGrid::setVisibleFields(int rows, Duration time, Callback done) {
  // The start is the height at this moment, so a change that interrupts another goes on from there
  // without a jump.
  const auto resize = [this, from = clip()->height, to = heightFor(rows)](double progress) {
    setClip(Rect{0, 0, contentWidth, std::lerp(from, to, progress)});
  };
  change_.cancel();
  // Without a duration the height is set at once, and done isn't called.
  if (time == 0ms) return resize(1);
  change_ = tween(loop(), *this, time, {}, resize, std::move(done));
}

SubmissionButton::SubmissionButton(Frame& frame, Callback onRelease)
    : SubmissionButton(frame, std::move(onRelease), submitColor, "submit") {}

SubmissionButton::SubmissionButton(Frame& frame, Callback onRelease, Color color, std::string id)
    : Group(frame.stage),
      border_(add<Image>({.file = "assets/images/buttonBorder.png"})),
      button_(
          newFlatRoundedCornersButton(frame, *this,
                                      {.font = FONT1,
                                       .fontSize = submitFontSize,
                                       .fontColor = colors::white,
                                       .width = submitSize.width,
                                       .height = submitSize.height,
                                       .colors = {color, darkenColor(color), colors::transparent},
                                       .corner = "assets/images/button_corner.png",
                                       .button = {.onRelease = std::move(onRelease), .id = std::move(id)}})) {
  setEnabled(false);
}

void SubmissionButton::setEnabled(bool enabled) {
  button_.setEnabled(enabled);
  border_.setVisible(!enabled);
}

void SubmissionButton::setText(const std::string& text) {
  button_.setText(text);
}

Checkmark::Checkmark(Frame& frame, Callback onRelease)
    : Group(frame.stage),
      logo_(add<Image>({.file = "assets/images/logo.png"})),
      mark_(add<Image>({.file = "assets/images/submitButton.png", .id = "checkmark"})) {
  mark_.setAlpha(0);
  // Only the mark takes touches; the logo has no handler.
  buttonTouchHandle(frame, mark_, {.onRelease = std::move(onRelease)});
}

void Checkmark::setEnabled(bool enabled) {
  for (Image* image : {&logo_, &mark_}) {
    // A fade still under way would otherwise compete with the new one for the same alpha.
    image->cancelTransitions();
    // Enabled gives the mark 1 and the logo 0. Disabled, the comparison turns round: the logo gets
    // 1 and the mark 0.
    animate(*image, {.alpha = (image == &mark_) == enabled ? 1 : 0, .time = markFadeTime});
  }
}

}  // namespace zelvo
