/*
 * Edits a web address in a bar at the top, above a fixed sample picture. Each edit goes to the
 * template unchecked, through change, and the stored address is put back into the field before the
 * screen enters.
 */
#include "screens/templates/codes/qr_code_editor.h"

#include "engine/image.h"
#include "screens/templates/web/address_field.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr Size sampleSize{480, 480};

}  // namespace

QrCodeEditor::QrCodeEditor(const EditorContext& context)
    : CodeEditor(context, Operation::GetQRCode), field_(addField()) {
  // The height is the middle between the bar's lower edge and the scene's: a bar of 100 in a scene
  // of 900 would give 500.
  userInputLayer()->content().add<Image>({.file = "assets/images/qrcode.png",
                                          .size = sampleSize,
                                          .at = {Metrics::w, (addressBarHeight + sceneHeight()) / 2}});
  field_.userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase == InputPhase::Editing) change(FieldKey::Code, event.value);
  });
}

TextField& QrCodeEditor::addField() {
  UserInputView& form = *userInputLayer();
  return form.addField(addAddressBar(
      form.content(), frame(),
      {.id = "code", .hintText = "https://", .useHintAsValue = true, .look = addressFieldLook()}));
}

void QrCodeEditor::willEnterScene(const SceneTransition&) {
  field_.setText(stored(FieldKey::Code));
}

}  // namespace zelvo
