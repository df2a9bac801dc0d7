/*
 * Draws a bar with a box, a label and a glyph, and flips its state on a tap. Both the constructor
 * and the tap go through setState(), which alone decides the look. Only the tap emits `toggled`,
 * so setting the state from code causes no echo.
 */
#include "screens/templates/lists/search_toggle_button.h"

#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr Rect band{0, 0, contentWidth, SearchToggleButton::barHeight};
// 9 in from each edge of the band, so 42 high in a bar of 60.
constexpr Rect box = band.grown(-9);
constexpr double boxRadius = 5;
constexpr Color shade = Color::grey(0, 0.2);
/// Grey 0.7 darkened as far as the small label needs for a contrast of 4.5:1 on white.
constexpr Color enabledTextColor = Color::grey255(118);
constexpr double labelSize = 20;
constexpr const char* searchGlyph = "\uE0E9";
constexpr double glyphSize = 24;
constexpr double glyphGap = 2;
/// Below the label's centre.
constexpr double glyphDrop = 3;

}  // namespace

SearchToggleButton::SearchToggleButton(Frame& frame, Color appColor)
    : Group(frame.stage),
      frame_(frame),
      ink_(inkOn(appColor)),
      box_(add<Rectangle>({.size = box.size(), .radius = boxRadius, .at = box.center()})),
      label_(add<Text>({.font = FONT1, .size = labelSize, .at = box.center()})),
      glyph_(add<Text>({.text = searchGlyph,
                        .font = FONT10,
                        .size = glyphSize,
                        .at = box.center() + Point{0, glyphDrop},
                        .anchor = anchors::right})) {
  setId("search");
  // The members were added before the body ran, so the background has to be sent behind them.
  add<Rectangle>({.size = band.size(), .at = band.center(), .fill = appColor}).toBack();
  buttonTouchHandle(frame, *this, {.onRelease = [this] {
                      setState(!enabled_);
                      toggled.emit(enabled_);
                    }});
  // Gives the box its fill and the label its text, which the initialisers leave out.
  setState(false);
}

void SearchToggleButton::setState(bool enabled) {
  enabled_ = enabled;
  box_.setFill(enabled ? colors::white : shade);
  label_.setText(frame_.trans(enabled ? "enable_search_bar" : "disable_search_bar"));
  // Must follow setText(), as the label's left edge moves with the length of its text.
  glyph_.setX(label_.bounds().left() - glyphGap);
  for (Text* text : {&label_, &glyph_}) text->setFill(enabled ? enabledTextColor : ink_);
}

}  // namespace zelvo
