/*
 * Makes one or more buttons for the same use and turns a tap into a request to the platform's
 * contact picker. The tap stores the button's number in selectedIndex_ and calls openPopup(),
 * whose answer is emitted as picked with that number. A caller can also call openPopup() itself,
 * and the pick then carries the number of the last button tapped, or 1.
 */
#include "widgets/buttons/address_book_picker.h"

#include "engine/image.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Size iconArea{100, 100};
constexpr Size iconSize{48, 48};
constexpr Size textArea{380, 60};
constexpr double fontSize = 32;
constexpr Color textColor = Color::rgb255(0, 143, 255);

}  // namespace

AddressBookPicker::AddressBookPicker(Frame& frame, const Options& options)
    : Group(frame.stage, options.at), frame_(frame), use_(options.use) {
  if (!options.buttons) {
    addButton(frame, 1, options.id);
  } else {
    // Three buttons with the id "contacts" become contacts1 to contacts3, whereas the single
    // button above keeps the id without a number.
    for (int number = 1; number <= *options.buttons; ++number) {
      addButton(frame, number, options.id + std::to_string(number));
    }
  }
  // The buttons are made all the same, so button() and buttonCount() work on every device.
  if (frame.device.isAndroid) setAlpha(0);
}

Group& AddressBookPicker::addButton(Frame& frame, int number, std::string id) {
  auto& button = add<Group>();
  button.setId(std::move(id));
  const bool isText = use_ == ContactUse::Dial;
  // The touch area of an icon is about twice as wide and high as its picture; a text is shrunk
  // below to the width of its area.
  addTouchArea(button, {.size = isText ? textArea : iconArea});
  if (isText) {
    const std::string label = "+ " + frame.trans("add_from_contacts");
    stringFontSize(button.add<Text>({.text = label, .font = FONT1, .size = fontSize, .fill = textColor}),
                   textArea.width);
  } else {
    button.add<Image>({.file = "assets/images/AddressBook.png", .size = iconSize});
  }
  button.tapped.connect(button, [this, number](const TapEvent&) {
    // The number must be stored before the picker opens, since the pick takes its id from it.
    selectedIndex_ = number;
    openPopup();
    return true;
  });
  button.makeModal();
  buttons_.push_back(&button);
  return button;
}

void AddressBookPicker::openPopup() {
  const bool wantsEmail = use_ == ContactUse::Email;
  const auto detail = wantsEmail ? Contact::Detail::Email : Contact::Detail::Phone;
  frame_.platform.pickContact(*this, detail, [this, wantsEmail](std::optional<Contact> chosen) {
    // A dismissed picker counts as a contact without details, so it takes the same path and still
    // emits a pick.
    const Contact contact = chosen.value_or(Contact{});
    const auto& values = wantsEmail ? contact.emails : contact.phones;
    ContactPick pick{.name = use_, .id = selectedIndex_};
    // Of several values the first is handed back, in the field that matches the use.
    if (!values.empty()) (wantsEmail ? pick.email : pick.number) = values.front();
    picked.emit(pick);
  });
}

}  // namespace zelvo
