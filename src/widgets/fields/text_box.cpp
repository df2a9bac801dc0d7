#include "widgets/fields/text_box.h"

#include "engine/shapes.h"
#include "engine/text.h"

namespace zelvo {
namespace {

constexpr double lineBelowLabel = 4;

}  // namespace

TextBox::TextBox(Frame& frame, Options options) : TextInput(frame, std::move(options), FieldKind::TextBox) {
  const FieldLook& style = look();
  const double width = touchArea().width() - style.marginLeft - style.marginRight;
  double top = style.marginTop;
  if (label()) {
    placeLabel(width);
    top += style.labelFontSize.value_or(style.fontSize) + style.labelSeparation.value_or(style.marginTop);
  }
  const Size size =
      style.placeholderSize.value_or(Size{width, touchArea().height() - top - style.marginBottom});
  wrapIn({style.marginLeft, top, size.width - clearButtonRoom(), size.height});
  if (clearButton()) clearButton()->setY(textArea().center().y);
}

void TextBox::placeLabel(double maxWidth) {
  fitLabel(maxWidth);
  label()->setAnchor(anchors::topLeft);
  label()->setY(look().marginTop);
  if (line() && look().lineUnderLabel) line()->setY(label()->bounds().bottom() + lineBelowLabel);
}

std::string TextBox::filtered(std::string text, const std::string&) const {
  if (options().submitOnReturnKey) std::erase(text, '\n');
  return text;
}

void TextBox::handle(const NativeTextEvent& event) {
  if (options().submitOnReturnKey && event.phase == InputPhase::Editing && event.newCharacters == "\n") {
    textField()->setText(event.oldText);
    return TextInput::handle({.phase = InputPhase::Submitted});
  }
  TextInput::handle(event);
}

}  // namespace zelvo
