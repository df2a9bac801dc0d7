/*
 * Completes the options of a field with this style's presets and then has the parent build the
 * field from them. The looks are layered: sharedLook() is the base, rowLook() adapts it to
 * one-line cells, and textFieldLook() and textBoxLook() add what their own kinds need. dress()
 * applies a look and a height only where the caller gave none.
 */
#include "widgets/fields/blueprint_style_input.h"

#include "frame/fonts.h"
#include "widgets/fields/icon_field.h"
#include "widgets/fields/image_field.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"

namespace zelvo::blueprintStyleInput {
namespace {

constexpr double rowHeight = 60;
constexpr double boxHeight = 320;
constexpr std::size_t rowCharSize = 90;
constexpr std::size_t boxCharSize = 200;
constexpr double valueLift = 4;

FieldLook sharedLook() {
  return {.fontStyle = FONT9,
          .labelFontSize = 46,
          .placeholderFontSize = 32,
          .hintFontColor = colors::white.withAlpha(0.6),
          .marginLeft = 30,
          .marginRight = 18,
          .marginBottom = 4,
          .lineHeight = 2,
          .lineMarginLeft = 30,
          .hideHintOnClick = true};
}

// The lift is 4 for text fields and picker cells, and 0 for image and icon fields.
FieldLook rowLook(double lift = 0) {
  FieldLook look = sharedLook();
  look.placeholderAlign = Align::Right;
  look.bottomAligned = true;
  look.placeholderLift = lift;
  return look;
}

void dress(FieldOptions& options, FieldLook look, double height = rowHeight) {
  // A look is taken whole and never merged. A caller who sets one member of a fresh FieldLook gets
  // the plain defaults for the rest, so a variation should start from textFieldLook() or
  // textBoxLook().
  if (!options.look) options.look = std::move(look);
  if (!options.cellHeight) options.cellHeight = height;
}

}  // namespace

FieldLook textFieldLook() {
  FieldLook look = rowLook(valueLift);
  look.clearButtonImage = "assets/images/iconCancelBlue.png";
  return look;
}

FieldLook textBoxLook() {
  FieldLook look = sharedLook();
  look.placeholderFontSize = 30;
  look.labelSeparation = 31;
  look.marginTop = -5;
  look.marginBottom = 10;
  look.lineUnderLabel = true;
  return look;
}

TextField& newTextField(Group& parent, Frame& frame, FieldOptions options) {
  dress(options, textFieldLook());
  // Filled in apart from the look, so a caller with a look of its own still gets this limit. A
  // limit of 0 counts as given.
  if (!options.charSize) options.charSize = rowCharSize;
  return parent.add<TextField>(frame, std::move(options));
}

TextBox& newTextBox(Group& parent, Frame& frame, FieldOptions options) {
  // The height must be passed, because dress() would otherwise make the box a row 60 high.
  dress(options, textBoxLook(), boxHeight);
  if (!options.charSize) options.charSize = boxCharSize;
  return parent.add<TextBox>(frame, std::move(options));
}

PickerCell& newPickerCell(Group& parent, Frame& frame, PickerCellOptions options) {
  dress(options.field, rowLook(valueLift));
  return parent.add<PickerCell>(frame, std::move(options));
}

ImageField& newImageField(Group& parent, Frame& frame, ImageFieldOptions options) {
  dress(options.field, rowLook());
  return parent.add<ImageField>(frame, std::move(options));
}

IconField& newIconField(Group& parent, Frame& frame, IconFieldOptions options) {
  dress(options.field, rowLook());
  return parent.add<IconField>(frame, std::move(options));
}

}  // namespace zelvo::blueprintStyleInput
