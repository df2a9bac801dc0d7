/*
 * Builds a form of To, Cc and subject lines with a larger box for the text below, and gives the
 * two address lines contact buttons. Each field takes its position from the number of fields
 * already in the form, so the order of the calls in the constructor is the order on the page.
 * Typed text is stored by the base class, while a picked address is stored here and then read back
 * into the fields.
 */
#include "screens/templates/actions/email_editor.h"

#include <array>

#include "frame/frame.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "widgets/buttons/address_book_picker.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr double lineHeight = 90;
constexpr double fontSize = 30;
constexpr double bodyHeight = 342;
constexpr double bodyMarginTop = 24;
constexpr double contactsRoom = 90;

}  // namespace

EmailEditor::EmailEditor(const EditorContext& context) : FormEditor(context) {
  addLine(FieldKey::To, InputType::Email);
  addLine(FieldKey::Cc, InputType::Email);
  addLine(FieldKey::Subject, InputType::Default);
  addContactButtons();

  FieldLook look = messageLook(fontSize);
  look.lineHeight.reset();
  look.marginTop = bodyMarginTop;
  auto& body = add<TextBox>(frame(), {.id = "body", .cellHeight = bodyHeight, .look = look});
  // Three lines are in the form by now, so the box starts at 3 * 90 = 270. The contacts picker
  // doesn't count, because it was never passed to addField.
  body.setY(form().fieldCount() * lineHeight);
  form().addField(body);
}

void EmailEditor::addLine(FieldKey key, InputType inputType) {
  const std::string id(keyOf(key));
  // Read before addField raises the count, or the line would sit one place too low.
  const double top = form().fieldCount() * lineHeight;
  const bool isAddress = inputType == InputType::Email;
  FieldLook look = messageLook(fontSize);
  if (isAddress && !frame().device.isAndroid) look.marginRight = contactsRoom;
  auto& field =
      add<TextField>(frame(), {.id = id,
                               .labelText = frame().translations.join("label_colon", frame().trans(id)),
                               .cellHeight = lineHeight,
                               .inputType = inputType,
                               .look = look});
  form().addField(field).setY(top);
}

void EmailEditor::addContactButtons() {
  // One picker with a button for each address line, told apart by their number.
  static constexpr std::array lines{FieldKey::To, FieldKey::Cc};
  auto& picker = form().content().add<AddressBookPicker>(
      frame(),
      {.use = ContactUse::Email, .buttons = int{lines.size()}, .at = {Metrics::W - contactsRoom / 2, 0}});
  for (int number = 1; number <= picker.buttonCount(); ++number) {
    Group& button = picker.button(number);
    button.setId(std::string(keyOf(lines[number - 1])) + "_contacts");
    // Buttons are numbered from 1 and centred on their lines: 45 for the first, 135 for the
    // second.
    button.setY((number - 1) * lineHeight + lineHeight / 2);
  }
  picker.picked.connect(*this, [this](const ContactPick& pick) {
    // A contact without an e-mail address leaves the line as it was.
    if (!pick.email) return;
    store(lines.at(pick.id - 1), *pick.email);
    // This also drops a refused text in any other field. store reported while such a text could
    // still hold back completion, so the state is reported once more afterwards.
    fillFields();
    reportCompleteness();
  });
}

void EmailEditor::enterScene(const SceneTransition& transition) {
  FormEditor::enterScene(transition);
  if (level() == 0) frame().tutorial.playTutorial(*this, "NewEmail");
}

}  // namespace zelvo
