/*
 * Places the value's circle in the cell and turns a tap on it into the opening of a panel.
 * activate() marks the field as asking, has the subclass open its panel and reports Began;
 * finish() clears the mark and reports Ended. The panel is held weakly, and is removed with the
 * field if it still exists.
 */
#include "widgets/fields/circle_field.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "widgets/panels/options_panel_view.h"

namespace zelvo {
namespace {

/// Where a circle that isn't aligned stands, as a share of the cell's width.
constexpr double leftPlace = 0.18;

ImageCircleOptions framedIn(Color color, ImageCircleOptions options) {
  options.circleColor = color;
  return options;
}

}  // namespace

CircleField::CircleField(Frame& frame, Options options, FieldKind kind, ImageCircleOptions circle)
    : InputField(frame, std::move(options), kind),
      circle_(add<ImageCircle>(framedIn(look().hintFontColor, circle))) {
  const Size cell = touchArea().size();
  circle_.setPosition({cell.width * leftPlace, cell.height / 2});
  if (look().placeholderAlign == Align::Right) {
    // The position is the circle's centre: with a right margin of 18, a circle 50 wide stands 18 +
    // 25 = 43 from the edge.
    circle_.setX(cell.width - look().marginRight - circle.size.width / 2);
    reserveAtEnd(circle.size.width + look().placeholderMargin);
  } else if (look().placeholderAlign == Align::Center && kind == FieldKind::IconField) {
    circle_.setX(cell.width / 2);
  }
  makeButton(circle_, [this] { activate(); });
  lifetime().onEnd([this] {
    if (panel_) panel_->remove();
  });
}

void CircleField::activate() {
  if (panel_ && (panel_->isBusy() || panel_->isOpened())) return;
  stage().dismissKeyboard();
  // Dismissing the keyboard may lead to this field's removal, and then no panel may open.
  if (isRemoved()) return;
  isAsking_ = true;
  openPanel();
  forwardEvent({.phase = InputPhase::Began});
}

void CircleField::present(OptionsPanelView& panel) {
  panel_ = panel;
  panel.toFront();
  frame().raiseBottomNavBarOverlay();
}

void CircleField::finish() {
  if (std::exchange(isAsking_, false)) forwardEvent({.phase = InputPhase::Ended});
}

}  // namespace zelvo
