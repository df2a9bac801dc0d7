// Buttons that open the phone's contact picker and hand back a number or an address of the contact that the
// user picks. Only Apple devices offer it; elsewhere they are invisible.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace zelvo {

struct Frame;

/// Dial is a wide text button, and the other two are icons. Dial and Sms collect phone numbers.
enum class ContactUse { Dial, Sms, Email };

/// What a pick hands back. The number or address is absent when the picker was dismissed, or the contact
/// has none.
struct ContactPick {
  ContactUse name = ContactUse::Dial;
  std::optional<std::string> number;
  std::optional<std::string> email;
  /// The button that was tapped, from 1.
  int id = 1;
};

struct AddressBookPickerOptions {
  ContactUse use = ContactUse::Dial;
  /// Buttons numbered 1 to this, all at the group's origin for the caller to place. With none, one button.
  std::optional<int> buttons;
  /// Of the group, and so of a single button's centre.
  Point at;
  /// Of the single button; numbered buttons add their number to it.
  std::string id = "contacts";
};

class AddressBookPicker : public Group {
 public:
  using Options = AddressBookPickerOptions;

  AddressBookPicker(Frame& frame, const Options& options);

  /// Counted from 1; the single button is button 1.
  Group& button(int number = 1) const { return *buttons_.at(number - 1); }
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  /// The button tapped last, 1 until one is.
  int selectedIndex() const { return selectedIndex_; }

  /// Opens the contact picker on behalf of the selected button.
  void openPopup();

  /// Once for each opening, whether or not a contact was chosen.
  Signal<const ContactPick&> picked;

 private:
  Group& addButton(Frame& frame, int number, std::string id);

  Frame& frame_;
  ContactUse use_;
  std::vector<Group*> buttons_;
  int selectedIndex_ = 1;
};

}  // namespace zelvo
