/*
 * Moves texts between the fields of a form and the screen's content, finding the key by the
 * field's id. Input events pass through handle to store, which puts the text and keeps in refused_
 * the fields whose text was rejected. fillFields goes the other way and empties that set, since
 * the fields then show stored values again.
 */
#include "screens/templates/actions/form_editor.h"

#include "document/template_data.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr Color messageText = Color::grey255(64);
constexpr Color messageLine = Color::grey255(200);
constexpr double messageMargin = 45;
constexpr double labelGap = 14;

}  // namespace

FormEditor::FormEditor(const EditorContext& context) : TemplateEditor(context, {.userInputLayer = true}) {
  form().userInput.connect(*this, [this](const FieldEvent& event) { handle(event); });
}

FieldLook FormEditor::messageLook(double fontSize) {
  return {.fontStyle = FONT1,
          .fontSize = fontSize,
          .fontColor = messageText,
          .placeholderMargin = labelGap,
          .marginLeft = messageMargin,
          .lineHeight = 1,
          .lineMarginLeft = messageMargin,
          .lineColor = messageLine,
          .clearButtonImage = "assets/images/iconCancelBlack.png"};
}

bool FormEditor::store(FieldKey field, const std::string& text) {
  const PutResult result = content<TemplateData>()->putAttribute(field, text);
  // An emptied field is never counted as refused, even when the put is rejected, so clearing a bad
  // text lifts the block on completion.
  const bool refused = result.code == PutCode::Rejected && !text.empty();
  refused_.erase(field);
  if (refused) refused_.insert(field);
  // An optional field may be empty, but Done must not quietly drop what was typed into it.
  reportComplete(refused_.empty() && content()->ready());
  return !refused;
}

void FormEditor::fillFields() {
  refused_.clear();
  // Positions start at 1. Each field added to the form needs an id that names a FieldKey, because
  // the lookups here and in handle count on finding one.
  for (int position = 1; position <= form().fieldCount(); ++position) {
    InputField& field = *form().getField(position);
    field.setText(content()->getAttribute(*fieldWithKey(field.id())).text());
  }
}

void FormEditor::handle(const FieldEvent& event) {
  const FieldKey field = *fieldWithKey(event.id);
  if (!content()) return;
  const bool isAddress = field == FieldKey::To || field == FieldKey::Cc;
  // While the user types, the result of store is ignored, so a half-written address brings no
  // alert. The alert waits until the input in an address field has ended.
  if (event.phase == InputPhase::Editing) {
    store(field, event.value);
  } else if (event.phase == InputPhase::Ended && isAddress && !store(field, event.value)) {
    frame().showTranslatedAlert("alert_205", {.sound = Sound::Warning});
  }
}

}  // namespace zelvo
