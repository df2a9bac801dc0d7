#include "screens/templates/actions/email_editor.h"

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

  FieldLook look = messageLook(fontSize);
  look.lineHeight.reset();
  look.marginTop = bodyMarginTop;
  auto& body = add<TextBox>(frame(), {.id = "body", .cellHeight = bodyHeight, .look = look});
  body.setY(form().fieldCount() * lineHeight);
  form().addField(body);
}

void EmailEditor::addLine(FieldKey key, InputType inputType) {
  const std::string id(keyOf(key));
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
  if (isAddress) addContactButton(key, top + lineHeight / 2);
}

void EmailEditor::addContactButton(FieldKey key, double y) {
  auto& button =
      form().content().add<AddressBookPicker>(frame(), {.use = ContactUse::Email,
                                                        .at = {Metrics::W - contactsRoom / 2, y},
                                                        .id = std::string(keyOf(key)) + "_contacts"});
  button.picked.connect(*this, [this, key](const std::optional<std::string>& address) {
    if (!address) return;
    store(key, *address);
    fillFields();
    reportCompleteness();
  });
}

void EmailEditor::enterScene(const SceneTransition& transition) {
  FormEditor::enterScene(transition);
  if (level() == 0) frame().tutorial.playTutorial(*this, "NewEmail");
}

}  // namespace zelvo
