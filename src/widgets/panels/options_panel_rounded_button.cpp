/*
 * Builds a button from a label and up to two boxes, and keeps the boxes in boxes_ so that they
 * change colour as one. With Shape::None there are no boxes, and colouring the background does
 * nothing.
 */
#include "widgets/panels/options_panel_rounded_button.h"

#include "engine/shapes.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double buttonWidth = 600;
constexpr double cornerRadius = 10;
constexpr double fontSize = 40;
constexpr double labelWidth = 560;
constexpr Color blue = Color::hex(0x0094FF);

}  // namespace

OptionsPanelRoundedButton::OptionsPanelRoundedButton(Stage& stage, Shape shape, double height,
                                                     const std::string& text)
    : Group(stage), label_(add<Text>({.font = FONT8, .fill = blue})) {
  if (shape != Shape::None) {
    boxes_.push_back(&add<Rectangle>(
        {.size = {buttonWidth, height}, .radius = shape == Shape::Square ? 0 : cornerRadius}));
  }
  if (shape == Shape::RoundedTop || shape == Shape::RoundedBottom) {
    // Fills in the corners of the other edge.
    const double y = (height - cornerRadius) / 2;
    boxes_.push_back(&add<Rectangle>(
        {.size = {buttonWidth, cornerRadius}, .at = {0, shape == Shape::RoundedTop ? y : -y}}));
  }
  // The label was added before the boxes, which would otherwise cover it.
  label_.toFront();
  setText(text);
}

void OptionsPanelRoundedButton::setText(const std::string& text) {
  label_.setText(text);
  // Fitted anew for each text, within 560 of the button's 600 units.
  fitText(label_, fontSize, labelWidth);
}

void OptionsPanelRoundedButton::setHighlighted(bool highlighted) {
  changebgColor(highlighted ? blue : colors::white);
  changeTextColor(highlighted ? colors::white : blue);
}

void OptionsPanelRoundedButton::changebgColor(Color color) {
  for (Rectangle* box : boxes_) box->setFill(color);
}

void OptionsPanelRoundedButton::changeTextColor(Color color) {
  label_.setFill(color);
}

}  // namespace zelvo
