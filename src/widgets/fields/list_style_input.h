// The look of the record editor's fields: dark text on light cells, with the value at the right.
#pragma once

#include "widgets/fields/field_options.h"

namespace zelvo {

class Group;
class IconField;
class ImageBackend;
class ImageField;
class PickerCell;
class TextBox;
class TextField;
enum class ImageStyle;
struct Frame;
struct PickerCellOptions;

class ListStyleInput {
 public:
  static constexpr Color lineColor = Color::grey(0.859);
  /// A cell goes on this far beyond its right edge, so that no gap opens while its panel bounces.
  static constexpr double overhang = 320;

  /// Makes its fields in `parent`.
  ListStyleInput(Frame& frame, Group& parent) : frame_(frame), parent_(parent) {}

  TextField& newTextField(FieldOptions options) const;
  TextBox& newTextBox(FieldOptions options) const;
  PickerCell& newPickerCell(PickerCellOptions options) const;
  ImageField& newImageField(FieldOptions options, ImageBackend& backend, ImageStyle style) const;
  IconField& newIconField(FieldOptions options, Color appColor) const;

 private:
  Frame& frame_;
  Group& parent_;
};

}  // namespace zelvo
