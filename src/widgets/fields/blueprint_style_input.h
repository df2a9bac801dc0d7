// Makes fields in the look of the drafting paper: white, with the label and the value standing on a line.
// Whatever the caller's options set holds over the preset.
#pragma once

#include "widgets/fields/field_options.h"

namespace zelvo {

class Group;
class TextBox;
class TextField;
struct Frame;

namespace blueprintStyleInput {

/// To start from, for a field that differs from the preset in something.
FieldLook textFieldLook();
FieldLook textBoxLook();

/// 60 high, for 90 bytes.
TextField& newTextField(Group& parent, Frame& frame, FieldOptions options);
/// 320 high, for 200 bytes.
TextBox& newTextBox(Group& parent, Frame& frame, FieldOptions options);

}  // namespace blueprintStyleInput
}  // namespace zelvo
