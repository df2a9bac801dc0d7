/*
 * Keeps text_ in step with the platform's text control and turns the control's callbacks into
 * userInput events. An edit goes through takeEdit(), which compares the control's text with text_
 * to find what was put in. Focus is held by the stage: focus() first dismisses the control that
 * has the keyboard, then records this one in keyboardFocus_, which hasFocus() reads.
 */
#include "engine/native_text.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/system_fonts.h"

namespace zelvo {
namespace {

/// What `after` has in place of `before`, between the beginning and the end that they share.
std::string insertedText(const std::string& before, const std::string& after) {
  // Code points, since a cut within a UTF-8 sequence would leave broken text.
  const std::u32string old = toCodePoints(before);
  const std::u32string now = toCodePoints(after);
  const auto [oldFrom, from] = std::ranges::mismatch(old, now);
  // The search from the end stops where the shared beginning did, so no character counts twice:
  // from "aa" to "aaa" the beginning takes "aa", nothing of the old text is left to match, and the
  // result is "a".
  const auto to = std::mismatch(old.rbegin(), std::make_reverse_iterator(oldFrom), now.rbegin(),
                                std::make_reverse_iterator(from))
                      .second.base();
  return toUtf8(std::u32string(from, to));
}

}  // namespace

NativeText::NativeText(Stage& stage, const Options& options)
    : NativeView(stage, options.size, options),
      secure_(options.secure),
      selectsText_(options.selectsText),
      control_(makeControl(options)) {
  setText(options.text);
}

TextControl& NativeText::makeControl(const Options& options) {
  const auto asEvent = [this](Callback handler) -> Callback {
    // dispatch() makes the handler an event, so a node that it removes, even this one, lives until
    // it is over.
    return lifetime().guard([&loop = loop(), handler = std::move(handler)] { loop.dispatch(handler); });
  };
  const TextControlStyle style{.multiline = options.multiline,
                               .face = stage().typesetter().face(options.font),
                               .fontSize = options.fontSize,
                               .color = options.fill,
                               .align = options.align,
                               .inputType = options.inputType,
                               .secure = options.secure,
                               .editable = options.editable};
  return host(stage().platform().makeTextControl(
      style, {.wantsFocus = asEvent([this] { focus(); }),
              .edited = asEvent([this] { takeEdit(); }),
              .submitted = asEvent([this] { userInput.emit({.phase = InputPhase::Submitted}); }),
              .steppedBack = asEvent([this] { userInput.emit({.phase = InputPhase::SteppedBack}); })}));
}

void NativeText::setText(std::string text) {
  if (text == text_) return;
  // takeEdit() compares with text_; without this the next edit would report the program's own text
  // as typed.
  text_ = std::move(text);
  control_.setText(text_);
}

void NativeText::takeEdit() {
  const std::string before = std::exchange(text_, control_.text());
  if (text_ == before) return;
  const std::string inserted = insertedText(before, text_);
  // What is typed may be of a script whose faces have yet to be listed; the control takes them up.
  supplementFonts(inserted);
  userInput.emit({InputPhase::Editing, before, inserted});
}

void NativeText::focus() {
  if (hasFocus()) return;
  stage().dismissKeyboard();
  // The listeners of the control that has just ended may have removed this one, or focused another.
  if (isRemoved() || stage().keyboardFocus()) return;
  stage().keyboardFocus_ = *this;
  // Otherwise only willPaint places the control, and one just shown or moved would take the
  // keyboard at its old place.
  placeControl();
  control_.setFocused(true);
  // Only the first focus selects the text.
  if (std::exchange(selectsText_, false)) control_.selectAll();
  userInput.emit({.phase = InputPhase::Began});
}

bool NativeText::hasFocus() const {
  return stage().keyboardFocus() == this;
}

void NativeText::endEditing() {
  control_.setFocused(false);
  userInput.emit({.phase = InputPhase::Ended});
}

}  // namespace zelvo
