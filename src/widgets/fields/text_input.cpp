#include "widgets/fields/text_input.h"

#include "engine/image.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/device.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Size clearButtonTarget{50, 50};
constexpr Duration keyboardSlide = 400ms;

// How a phone's own text control sets its text, where the platform says it pads it.
/// In device pixels, at either side of an Android field; its text also lies lower by a share of that.
constexpr double androidInset = 21;
constexpr double androidDrop = 0.28;
/// An Android field is as high again as its text.
constexpr double androidHeightFactor = 2;
/// An iPad sets a font this much smaller than it is drawn.
constexpr double iPadFontFactor = 1.0667;
/// A text box's control is this much wider and higher than its text, with a dense screen and without.
constexpr double denseBoxGrowth = 30;
constexpr double boxGrowth = 15;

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
  control.userInput.connect(*this, [this](const NativeTextEvent& event) {
    options().inputListener ? options().inputListener(*this, event) : handle(event);
  });
  control.focus();
}

Point TextInput::controlOffset() const {
  const Device& device = frame().device;
  if (!frame().platform.info().padsTextControls || !device.isAndroid || kind() == FieldKind::TextBox)
    return {};
  const double inset = androidInset / stage().devicePixelsPerUnit();
  const Align align = look().placeholderAlign;
  return {align == Align::Left ? -inset : align == Align::Right ? inset : 0, androidDrop * inset};
}

Size TextInput::controlGrowth() const {
  if (!frame().platform.info().padsTextControls) return {};
  const Device& device = frame().device;
  if (kind() == FieldKind::TextBox) {
    const double growth = device.isRetinaDisplay && !device.is_iPad ? denseBoxGrowth : boxGrowth;
    return {growth, growth};
  }
  return {0, device.isAndroid ? (androidHeightFactor - 1) * textArea().height : 0};
}

NativeText& TextInput::createInputField() {
  const bool multiline = kind() == FieldKind::TextBox;
  const bool padded = frame().platform.info().padsTextControls;
  const Size growth = controlGrowth();
  Size size{textArea().width + growth.width, textArea().height + growth.height};
  // A text box has left room for its clear button already, and a centred text needs it on both sides.
  if (!multiline) size.width -= clearButtonRoom() * (look().placeholderAlign == Align::Center ? 2 : 1);
  const double fontFactor = padded && frame().device.is_iPad ? iPadFontFactor : 1;
  const bool startsFromHint = isEmpty() && options().useHintAsValue;
  NativeTextOptions control{.text = startsFromHint ? options().hintText : getText(),
                            .multiline = multiline,
                            .font = look().fieldFontStyle.value_or(placeholder().font()),
                            .fontSize = look().fieldFontSize.value_or(valueFontSize() * fontFactor),
                            .align = look().placeholderAlign,
                            .inputType = options().inputType,
                            .secure = options().isSecure,
                            .size = size,
                            // A text box's control is centred on its text, which it may outgrow.
                            .anchor = multiline ? anchors::center : textAnchor(),
                            .fill = look().fieldFontColor.value_or(valueColor()),
                            .id = id(),
                            .selectsText = startsFromHint && options().selectsHintValue};
  if (options().newNativeTextInput) return options().newNativeTextInput(*this, std::move(control));
  return add<NativeText>(std::move(control));
}

void TextInput::alignField() {
  // From the placeholder itself, which the field's owner may have moved.
  const Point parent = placeholder().parent()->position();
  if (kind() == FieldKind::TextBox) return textField_->setPosition(parent + placeholder().bounds().center());
  Point position = textPosition() + parent + controlOffset();
  const bool makesWay = look().placeholderAlign == Align::Right && !isEmpty();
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
  // The back key puts the keyboard away, as a phone's does, before it reaches what lies beneath.
  KeyController& keys = frame().keyController;
  if (event.phase == InputPhase::Began) {
    keys.setBack(back_.restart(), [this] { looseFocus(); });
    keys.resetKeyAction();
  } else if (event.phase == InputPhase::Ended) {
    back_.end();
    keys.resetKeyAction();
  }
  if (event.phase == InputPhase::Editing) {
    setText(limitedEdit(filtered(textField_->text(), event.oldText), event.oldText));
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
