/*
 * Lays out a field of several lines and keeps its clear button clear of the text. The constructor
 * places the label first, because the top of the text depends on it; `refresh` later moves the
 * text area sideways when the direction of the text changes. With `submitOnReturnKey`, a typed
 * return becomes a Submitted event.
 */
#include "widgets/fields/text_box.h"

#include <utility>

#include "base/text.h"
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
    // With a top margin of 24, a label size of 32 and a separation of 23, the text starts at 79.
    top += style.labelFontSize.value_or(style.fontSize) + style.labelSeparation.value_or(style.marginTop);
  }
  const Size size =
      style.placeholderSize.value_or(Size{width, touchArea().height() - top - style.marginBottom});
  wrapIn({style.marginLeft, top, size.width - clearButtonRoom(), size.height});
  // The base constructor placed the button before the text area got its final size.
  if (clearButton()) clearButton()->setY(textArea().center().y);
}

void TextBox::placeLabel(double maxWidth) {
  fitLabel(maxWidth);
  label()->setAnchor(anchors::topLeft);
  label()->setY(look().marginTop);
  if (line() && look().lineUnderLabel) line()->setY(label()->bounds().bottom() + lineBelowLabel);
}

void TextBox::refresh() {
  // The text's paragraphs start where the text runs from, and the column of the clear button gives way.
  const bool fromTheLeft = clearButton() && !getText().empty() && runsRightToLeft(getText());
  // `moveTextArea` shifts by a distance, so it may run only when the side changes, or the shifts
  // would add up.
  if (fromTheLeft != std::exchange(clearsFromTheLeft_, fromTheLeft)) {
    const double room = clearButtonRoom();
    moveTextArea(fromTheLeft ? room : -room);
    const double half = look().clearButtonSize.width / 2;
    clearButton()->setX(fromTheLeft ? look().marginLeft + half
                                    : touchArea().width() - look().marginRight - half);
  }
  TextInput::refresh();
}

std::string TextBox::filtered(std::string text, const std::string&) const {
  if (options().submitOnReturnKey) std::erase(text, '\n');
  return text;
}

void TextBox::handle(const NativeTextEvent& event) {
  // Only a lone newline submits; one within a longer text is erased by `filtered`.
  if (options().submitOnReturnKey && event.phase == InputPhase::Editing && event.newCharacters == "\n") {
    textField()->setText(event.oldText);
    return TextInput::handle({.phase = InputPhase::Submitted});
  }
  TextInput::handle(event);
}

}  // namespace zelvo
