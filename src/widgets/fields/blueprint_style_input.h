// Makes fields in the look of the drafting paper: white, with the label and the value standing on a line.
// Whatever the caller's options set holds over the preset.
#pragma once

#include "widgets/fields/field_options.h"

namespace zelvo {

class Group;
class IconField;
class ImageField;
class PickerCell;
class TextBox;
class TextField;
struct Frame;
struct IconFieldOptions;
struct ImageFieldOptions;
struct PickerCellOptions;

namespace blueprintStyleInput {

/// To start from, for a field that differs from the preset in something.
FieldLook textFieldLook();
FieldLook textBoxLook();

/// 60 high, for 90 bytes.
TextField& newTextField(Group& parent, Frame& frame, FieldOptions options);
/// 320 high, for 200 bytes.
TextBox& newTextBox(Group& parent, Frame& frame, FieldOptions options);
/// Each is 60 high.
PickerCell& newPickerCell(Group& parent, Frame& frame, PickerCellOptions options);
ImageField& newImageField(Group& parent, Frame& frame, ImageFieldOptions options);
IconField& newIconField(Group& parent, Frame& frame, IconFieldOptions options);

}  // namespace blueprintStyleInput
}  // namespace zelvo
