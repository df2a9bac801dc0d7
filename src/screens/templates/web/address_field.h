// The one field at the top of the editors that take an address or an id.
#pragma once

#include "widgets/fields/field_options.h"

namespace zelvo {

class Group;
class TextField;
struct Frame;

inline constexpr double addressBarHeight = 96;

/// Black on white, with a clear button.
FieldLook addressFieldLook();

/// The field alone, with its top edge at `y`.
TextField& addAddressField(Group& parent, Frame& frame, FieldOptions options, double y);
/// The field on its bar, at the parent's origin and with the keyboard for addresses.
TextField& addAddressBar(Group& parent, Frame& frame, FieldOptions options);

}  // namespace zelvo
