/*
 * Draws a glyph in one of two colours, and turns a tap into a selection that is marked before the
 * owner hears of it.
 */
#include "widgets/icons/icon_cell.h"

#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/touch_overlay.h"

namespace zelvo {

IconCell::IconCell(Stage& stage, Options options)
    : Group(stage, options.at),
      options_(std::move(options)),
      glyph_(add<Text>({.text = options_.icon.value,
                        .font = options_.icon.iconFont,
                        .size = options_.fontSize,
                        .fill = options_.defaultColor})) {
  setId("icon_" + std::to_string(options_.index + 1));
  addTouchArea(*this, {.size = options_.size});
  tapped.connect(*this, [this](const TapEvent&) {
    setSelected(true);
    callIfSet(options_.onSelected);
    return true;
  });
}

void IconCell::setSelected(bool selected) {
  selected_ = selected;
  glyph_.setFill(selected ? options_.overColor : options_.defaultColor);
}

void IconCell::setDefaultColor(Color color) {
  options_.defaultColor = color;
  // Repaints through setSelected, so that a selected cell keeps overColor and shows the new colour
  // only once it is deselected.
  setSelected(selected_);
}

}  // namespace zelvo
