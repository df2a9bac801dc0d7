/*
 * Cleans, limits and draws a single line of text. A secure or dot-trimmed field keeps its whole
 * text and changes only what is drawn, while the others are cut to the limit.
 */
#include "widgets/fields/text_field.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "engine/stage.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr char32_t bullet = U'•';

bool isSpecial(unsigned char byte) {
  return byte < 0x80 && !std::isalnum(byte);
}

}  // namespace

TextField::TextField(Frame& frame, Options options)
    : TextInput(frame, std::move(options), FieldKind::TextField) {
  // Virtual calls in the base constructors don't reach this class's overrides yet.
  refresh();
}

std::string TextField::filtered(std::string text, const std::string& before) const {
  // Only a paste can bring these.
  std::erase(text, '\r');
  std::ranges::replace(text, '\n', ' ');

  if (options().validateField) text = options().validateField(text);
  // Only the leading run goes: into an empty field, "--a-b" comes in as "a-b". A space counts as
  // special, but bytes from 0x80 up don't, so accented letters stay.
  if (options().noSpecialCharacters && (before.empty() || text.size() == 1)) {
    text.erase(text.begin(), std::ranges::find_if_not(text, isSpecial));
  }
  if (options().noBlanks) std::erase(text, ' ');
  return text;
}

std::string TextField::limited(const std::string& text) const {
  return options().isSecure || options().trimWithDots ? text : TextInput::limited(text);
}

std::string TextField::drawn(const std::string& text) const {
  // Counts code points, so a letter of two bytes gives one bullet.
  if (options().isSecure) return toUtf8(std::u32string(toCodePoints(text).size(), bullet));
  return options().trimWithDots && exceedsLimit(text) ? trimToLimit(text, *options().charSize) : text;
}

void TextField::handle(const NativeTextEvent& event) {
  if (event.phase == InputPhase::Ended) frame().audioController.play(Sound::ChangeTextField);
  TextInput::handle(event);
}

}  // namespace zelvo
