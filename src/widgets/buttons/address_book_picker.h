// A button that opens the phone's contact picker and hands back a number or an address. Only Apple devices
// offer it; elsewhere it is invisible.
#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace zelvo {

struct Frame;

/// Dial is a wide text button, and the other two are icons.
enum class ContactUse { Dial, Sms, Email };

struct AddressBookPickerOptions {
  ContactUse use = ContactUse::Dial;
  /// Of its centre.
  Point at;
  std::string id = "contacts";
};

class AddressBookPicker : public Group {
 public:
  using Options = AddressBookPickerOptions;

  AddressBookPicker(Frame& frame, const Options& options);

  void openPopup();

  /// With nothing when the picker was dismissed, or the contact has no such detail.
  Signal<const std::optional<std::string>&> picked;

 private:
  Frame& frame_;
  ContactUse use_;
};

}  // namespace zelvo
