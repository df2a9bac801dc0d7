/*
 * Lets the user type a telephone number on twelve keys or pick one from the contacts, and stores
 * it in the screen's content at each change. The text of number_ is also the working copy: press
 * and deleteLast read it, build the new number and pass it to enter, which shows it, stores it and
 * reports whether the screen is complete. Entering the scene goes through show alone, so the
 * stored number appears without being written back.
 */
#include "screens/templates/actions/dial_editor.h"

#include <array>

#include "base/text.h"
#include "document/template_data.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "screens/templates/actions/dial_button.h"
#include "widgets/buttons/address_book_picker.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr std::size_t longestNumber = 20;
constexpr double numberY = 70;
constexpr double numberSize = 72;
/// Between the backspace button and the screen's edge, and as much again between the number and the button.
constexpr double backspaceMargin = 10;
constexpr double contactsY = 121;
constexpr Duration contactsFadeTime = 200ms;

constexpr int keyColumns = 3;
constexpr double keypadTop = 150;
constexpr double wideKeyGap = 18;
constexpr double narrowKeyGap = 4;

constexpr double promptHeight = 120;
constexpr double promptSize = 44;
/// The green (138, 214, 114) darkened as far as the prompt needs for a contrast of 3:1.
constexpr Color promptColor = Color::rgb255(98, 153, 81);
constexpr Color promptTextColor = Color::grey255(241);

struct Key {
  const char* name;
  char character;
};

// The order is the layout, row by row from the top left. The character typed can differ from the
// picture's name: Pause enters ';' and Pound enters '+'.
constexpr std::array<Key, 12> keys{{{"1", '1'},
                                    {"2", '2'},
                                    {"3", '3'},
                                    {"4", '4'},
                                    {"5", '5'},
                                    {"6", '6'},
                                    {"7", '7'},
                                    {"8", '8'},
                                    {"9", '9'},
                                    {"Pause", ';'},
                                    {"0", '0'},
                                    {"Pound", '+'}}};

}  // namespace

DialEditor::DialEditor(const EditorContext& context)
    : TemplateEditor(context),
      number_(UILayer().add<Text>({.font = FONT1,
                                   .size = numberSize,
                                   .at = {Metrics::w, numberY},
                                   .fill = colors::black,
                                   .id = "number"})),
      backspace_(newButtonWithImage(frame(), UILayer(),
                                    {.image = "assets/images/clearButton.png",
                                     .button = {.onRelease = [this] { deleteLast(); },
                                                .completionSound = Sound::Touch,
                                                .at = {Metrics::W - backspaceMargin, numberY},
                                                .anchor = anchors::right,
                                                .id = "clear"}})),
      contacts_(UILayer().add<AddressBookPicker>(frame(), {.at = {Metrics::w, contactsY}})) {
  // A contact without a number arrives here as an empty text, which clears the number that was
  // shown and stored before.
  contacts_.picked.connect(*this, [this](const ContactPick& pick) { enter(pick.number.value_or("")); });
  addKeypad();
  if (frame().device.isTall) addPrompt();
}

void DialEditor::addKeypad() {
  const double gap = frame().device.isTall ? wideKeyGap : narrowKeyGap;
  const double step = DialButton::side + gap;
  // There are gaps only between the keys, so one gap is taken off before halving. On a tall device
  // the step is 166 + 18 = 184 and the row 3 * 184 - 18 = 534 wide, which puts the corner 267 to
  // the left of Metrics::w.
  const Point corner{Metrics::w - (keyColumns * step - gap) / 2, keypadTop};
  for (int index = 0; const Key& key : keys) {
    // Rows and columns count from 0: index 10, the key "0", lands in row 3, column 1, the middle
    // of the last row.
    const auto [row, column] = std::div(index++, keyColumns);
    UILayer().add<DialButton>(frame(), {.name = key.name,
                                        .at = corner + Point{column * step, row * step},
                                        .onRelease = [this, key] { press(key.character); }});
  }
}

void DialEditor::addPrompt() {
  const Point middle{Metrics::w, sceneHeight() - promptHeight / 2};
  UILayer().add<Rectangle>({.size = {Metrics::W, promptHeight}, .at = middle, .fill = promptColor});
  UILayer().add<Text>({.text = frame().trans("enter_a_number"),
                       .font = FONT1,
                       .size = promptSize,
                       .at = middle,
                       .fill = promptTextColor});
}

void DialEditor::willEnterScene(const SceneTransition&) {
  show(content()->getAttribute(FieldKey::Number).text());
}

void DialEditor::press(char character) {
  const std::string number = number_.text();
  // At 20 characters a further key leaves the number unchanged. The limit holds for the keys only;
  // a number picked from the contacts goes straight to enter and isn't cut here.
  enter(number.size() < longestNumber ? number + character : number);
}

void DialEditor::deleteLast() {
  // The test for empty also guards the subtraction below: size() is unsigned, and 0 - 1 would wrap
  // round to a huge length.
  if (const std::string number = number_.text(); !number.empty()) {
    enter(cutToBytes(number, number.size() - 1));
  }
}

void DialEditor::enter(const std::string& number) {
  show(number);
  reportComplete(content<TemplateData>()->putAttribute(FieldKey::Number, number).complete());
}

void DialEditor::show(const std::string& number) {
  number_.setText(number);
  // Centred, so it may reach as far to the left as to the button.
  const double halfWidth = backspace_.bounds().x - backspaceMargin - Metrics::w;
  // If the button begins 250 to the right of the centre, half the width is 240 and the number may
  // be 480 wide. The full size is passed each time, so a number that gets shorter isn't tied to
  // the size that the longer one needed.
  fitText(number_, numberSize, 2 * halfWidth);
  backspace_.setVisible(!number.empty());

  const bool offersContacts = number.empty() && !frame().device.isAndroid;
  // Typing and deleting can follow each other within the 200 ms of a fade. The earlier one is
  // dropped, or two fades would pull the alpha in opposite directions.
  contacts_.cancelTransitions();
  animate(contacts_, {.alpha = offersContacts ? 1 : 0, .time = contactsFadeTime});
}

}  // namespace zelvo
