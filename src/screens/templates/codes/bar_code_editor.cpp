/*
 * Edits a bar code's text and type in two fields and keeps both in the template. A typed text is
 * first cut to the type's length, then checked, and stored only if the type accepts it. A new type
 * is stored at once, after which the fields take on its rules and the text on the screen is
 * checked again. The type is read from the template each time, so there is no second copy to keep
 * in step.
 */
#include "screens/templates/codes/bar_code_editor.h"

#include "base/text.h"
#include "engine/image.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "screens/templates/codes/code_types.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr double codeY = 60;
constexpr double typeY = 180;

}  // namespace

BarCodeEditor::BarCodeEditor(const EditorContext& context)
    : CodeEditor(context, Operation::GetBarCode), code_(addCodeField()), type_(addTypeField()) {
  newBlueprintBG(UILayer()).toBack();
  code_.setY(codeY);
  type_.setY(typeY);
  code_.userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase == InputPhase::Editing) codeEdit(event.value);
  });
  // The type waits for the end of the input, so rows that the wheel merely passes aren't stored.
  type_.userInput.connect(*this, [this](const FieldEvent& event) {
    if (event.phase == InputPhase::Ended) codetypeChange(type_.value()->index);
  });
}

TextField& BarCodeEditor::addCodeField() {
  // The limit is looked up at each call and so follows the type: 16 digits become 14 under ITF-14,
  // while Code128, which has no limit, gets the text's own size and cuts nothing.
  const auto cut = [this](const std::string& text) {
    return cutToBytes(text, type().maxLength.value_or(text.size()));
  };
  return userInputLayer()->addField(blueprintStyleInput::newTextField(UILayer(), frame(),
                                                                      {.id = "code",
                                                                       .labelText = frame().trans("code"),
                                                                       .unlimittedChar = true,
                                                                       .dismissKeyboardOnSubmission = true,
                                                                       .validateField = cut}));
}

PickerCell& BarCodeEditor::addTypeField() {
  std::vector<std::string> names;
  names.reserve(std::size(codeTypes));
  for (const CodeType& type : codeTypes) names.push_back(type.displayName);
  return userInputLayer()->addField(
      blueprintStyleInput::newPickerCell(UILayer(), frame(),
                                         {.field = {.id = "codetype", .labelText = frame().trans("codetype")},
                                          .pickerData = names,
                                          .pickerIndex = 1,
                                          .pickerAlign = WheelColumn::Align::Center}));
}

const CodeType& BarCodeEditor::type() const {
  return codeTypeOf(stored(FieldKey::CodeType));
}

// The id comes from the type that was found, so the default is sent when none is stored.
RequestParams BarCodeEditor::codeParams() const {
  return {{"code", stored(FieldKey::Code)}, {"barcodetype", type().id}};
}

void BarCodeEditor::willEnterScene(const SceneTransition&) {
  code_.setText(stored(FieldKey::Code));
  codetypeUpdate();
}

void BarCodeEditor::codeEdit(const std::string& text) {
  // A rejected text only withdraws Done; the last accepted one stays in the template.
  if (!type().accepts(text)) return reportComplete(false);
  change(FieldKey::Code, text);
}

void BarCodeEditor::codetypeChange(int row) {
  // Rows count from 1, so row 3 is codeTypes[2], EAN-8. The type must be stored before the two
  // calls below, which read it back. "ABC-1234" fits EAN-8's 8 bytes but isn't a number, so the
  // check withdraws Done again.
  change(FieldKey::CodeType, codeTypes.at(row - 1).id);
  codetypeUpdate();
  // The text on the screen, which the type before may have rejected, and not the stored one.
  codeEdit(code_.getText());
}

void BarCodeEditor::codetypeUpdate() {
  type_.setText(type().displayName);
  code_.setHintText(type().sample);
  code_.setInputType(type().inputType);
}

}  // namespace zelvo
