#include "widgets/fields/text_input.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Size clearButtonTarget{50, 50};
constexpr Duration keyboardSlide = 400ms;

}  // namespace

TextInput::TextInput(Frame& frame, Options options, FieldKind kind)
    : InputField(frame, std::move(options), kind) {
  if (!look().clearButtonImage.empty()) addClearButton();
}

void TextInput::addClearButton() {
  const Size size = look().clearButtonSize;
  clearButton_ =
      &add<Group>(Point{touchArea().width() - look().marginRight - size.width / 2, textArea().center().y});
  clearButton_->setId(id() + "_clear");
  addTouchArea(*clearButton_, {.size = clearButtonTarget});
  clearButton_->add<Image>({.file = look().clearButtonImage, .size = size});
  clearButton_->setAlpha(0);
  makeButton(*clearButton_, [this] { onClearButtonRelease(); });
}

double TextInput::clearButtonRoom() const {
  return clearButton_ ? look().clearButtonSize.width + look().marginRight : 0;
}

void TextInput::onClearButtonRelease() {
  if (!textField_) return;
  const NativeTextEvent event{.phase = InputPhase::Editing, .oldText = textField_->text()};
  clear();
  forwardEvent(event);
}

void TextInput::setKeyboardFocus() {
  if (isLocked() || isFocus()) return;
  // First, because the field that has the keyboard may answer by changing, locking or removing this one.
  stage().dismissKeyboard();
  if (isRemoved() || isLocked() || stage().keyboardFocus()) return;
  NativeText& control = createInputField();
  textField_ = control;
  refresh();
  control.userInput.connect(*this, [this](const NativeTextEvent& event) { handle(event); });
  control.focus();
}

NativeText& TextInput::createInputField() {
  const bool multiline = kind() == FieldKind::TextBox;
  Size size = textArea().size();
  // A text box has left room for its clear button already, and a centred text needs it on both sides.
  if (!multiline) size.width -= clearButtonRoom() * (look().placeholderAlign == Align::Center ? 2 : 1);
  return add<NativeText>({.text = isEmpty() && options().useHintAsValue ? options().hintText : getText(),
                          .multiline = multiline,
                          .font = look().fieldFontStyle.value_or(placeholder().font()),
                          .fontSize = look().fieldFontSize.value_or(valueFontSize()),
                          .align = look().placeholderAlign,
                          .inputType = options().inputType,
                          .secure = options().isSecure,
                          .size = size,
                          .anchor = textAnchor(),
                          .fill = look().fieldFontColor.value_or(valueColor()),
                          .id = id()});
}

void TextInput::alignField() {
  // From the placeholder itself, which the field's owner may have moved.
  Point position = placeholder().position() + placeholder().parent()->position();
  const bool makesWay = look().placeholderAlign == Align::Right && kind() != FieldKind::TextBox && !isEmpty();
  if (makesWay) position.x -= clearButtonRoom();
  textField_->setPosition(position);
}

void TextInput::looseFocus(Lifetime lifetime, Callback done) {
  if (!isFocus()) return callIfSet(done);
  // The timer is the blocker's, so that the caller is answered even if this field goes meanwhile.
  Rectangle& blocker = addTouchBlocker(stage());
  loop().after(blocker, keyboardSlide, [&blocker, done = guarded(lifetime, std::move(done))] {
    blocker.remove();
    done();
  });
  stage().dismissKeyboard();
}

void TextInput::setText(const std::string& text) {
  InputField::setText(text);
  if (textField_) textField_->setText(getText());
}

void TextInput::handle(const NativeTextEvent& event) {
  if (event.phase == InputPhase::Editing) {
    setText(filtered(textField_->text(), event.oldText));
  } else if (event.phase == InputPhase::Ended) {
    textField_->remove();
    refresh();
  }
  forwardEvent(event);
  // By now a form may have passed the keyboard on, and the next field must keep it.
  if (event.phase == InputPhase::Submitted && options().dismissKeyboardOnSubmission && isFocus()) {
    stage().dismissKeyboard();
  }
}

void TextInput::refresh() {
  InputField::refresh();
  const bool showsHint = isEmpty() && !look().hideHintOnClick && !options().useHintAsValue;
  placeholder().setAlpha(!isFocus() || showsHint ? look().placeholderOpacity : 0);
  if (clearButton_) clearButton_->setAlpha(isFocus() && !isEmpty() ? 1 : 0);
  if (isFocus()) alignField();
}

}  // namespace zelvo
