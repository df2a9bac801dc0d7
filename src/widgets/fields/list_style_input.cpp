/*
 * Builds form fields that share one row look. A factory method completes the options it is given,
 * adds the field to `parent_` and passes it through `decorated`, which lays a light cell behind it
 * and lengthens its line. The look always comes from here, even when the caller's options carry
 * one, while a character limit from the caller wins over the default.
 */
#include "widgets/fields/list_style_input.h"

#include "engine/shapes.h"
#include "frame/fonts.h"
#include "widgets/fields/icon_field.h"
#include "widgets/fields/image_field.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

constexpr Color cellColor = Color::grey(0.969);
constexpr Color pressedColor = Color::grey(0, 0.113);
constexpr double marginLeft = 30;
constexpr std::size_t textFieldLimit = 90;

constexpr double boxHeight = 332;
constexpr double boxFontSize = 26;
constexpr double boxLabelSeparation = 23;
constexpr double boxMarginTop = 24;
constexpr double boxMarginBottom = 10;
constexpr std::size_t boxLimit = 220;

constexpr Size pictureSize{76, 76};
constexpr Size iconBox{90, 90};
constexpr double iconSize = 60;

FieldLook rowLook() {
  return {.fontStyle = FONT1,
          .fontSize = 32,
          .fontColor = colors::black,
          .hintFontColor = Color::grey255(175),
          .placeholderAlign = Align::Right,
          .placeholderMargin = 16,
          .marginLeft = marginLeft,
          .marginRight = 18,
          .marginBottom = 4,
          .lineHeight = 1,
          .lineMarginLeft = marginLeft,
          .lineColor = ListStyleInput::lineColor,
          .clearButtonImage = "assets/images/iconCancelBlack.png",
          .hideHintOnClick = true};
}

// Only the look is replaced; the caller's other options pass through unchanged.
FieldOptions asRow(FieldOptions options) {
  options.look = rowLook();
  return options;
}

// The background is `overhang` wider than the touch area, so a cell of 640 gets a rectangle of
// 960. Its top left anchor puts all the extra at the right. It is added after the field's own
// parts and has to go to the back, or it would cover them. The field must have a line.
template <class Field>
Field& decorated(Field& field) {
  const Rectangle& cell = field.touchArea();
  field
      .template add<Rectangle>({.size = {ListStyleInput::overhang + cell.width(), cell.height()},
                                .anchor = anchors::topLeft,
                                .fill = cellColor})
      .toBack();
  field.line()->setWidth(field.line()->width() + ListStyleInput::overhang);
  return field;
}

}  // namespace

TextField& ListStyleInput::newTextField(FieldOptions options) const {
  // A caller's limit of 20 stays 20; without one the field takes 90.
  options.charSize = options.charSize.value_or(textFieldLimit);
  return decorated(parent_.add<TextField>(frame_, asRow(std::move(options))));
}

TextBox& ListStyleInput::newTextBox(FieldOptions options) const {
  // Unlike the limit below, a height from the caller is overwritten.
  options.cellHeight = boxHeight;
  options.charSize = options.charSize.value_or(boxLimit);
  // `emplace` drops any look from the caller and starts from the row's, so only what differs in a
  // box is set below.
  FieldLook& look = options.look.emplace(rowLook());
  look.placeholderFontSize = boxFontSize;
  look.placeholderAlign = Align::Left;
  look.labelSeparation = boxLabelSeparation;
  look.marginTop = boxMarginTop;
  look.marginBottom = boxMarginBottom;
  return decorated(parent_.add<TextBox>(frame_, std::move(options)));
}

PickerCell& ListStyleInput::newPickerCell(PickerCellOptions options) const {
  options.field = asRow(std::move(options.field));
  // `asRow` has just filled the look, which is why it can be dereferenced here; this line can't go
  // before that one.
  options.field.look->overColor = pressedColor;
  return decorated(parent_.add<PickerCell>(frame_, std::move(options)));
}

ImageField& ListStyleInput::newImageField(FieldOptions options, ImageBackend& backend,
                                          ImageStyle style) const {
  return decorated(parent_.add<ImageField>(
      frame_, {.backend = backend,
               .field = asRow(std::move(options)),
               .circle = {.backgroundColor = colors::white, .size = pictureSize, .imageStyle = style}}));
}

IconField& ListStyleInput::newIconField(FieldOptions options, Color appColor) const {
  return decorated(parent_.add<IconField>(
      frame_, {.field = asRow(std::move(options)),
               .circle = {.size = iconBox, .iconColor = appColor, .iconSize = iconSize, .circleHidden = true},
               .panel = {.overColor = appColor}}));
}

}  // namespace zelvo
