// Finds the emoji sequences of a text, which must be shaped in one colour font to join into one picture: a
// keycap, a flag, a family, a hand and its skin tone.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zelvo {

/// Where a sequence lies, in the text's UTF-16 code units.
struct EmojiSequence {
  std::size_t from = 0;
  std::size_t length = 0;

  friend bool operator==(const EmojiSequence&, const EmojiSequence&) = default;
};

/// The sequences of more than one code point. A picture that stands alone is left to the families' order,
/// which finds it in colour too. A symbol that may be a letter is a picture only where a request for colour,
/// a skin tone or a joiner follows it, and a digit only as a keycap.
std::vector<EmojiSequence> emojiSequencesOf(std::u16string_view text);

/// The code point at `at`.
char32_t codePointAt(std::u16string_view text, std::size_t at);

}  // namespace zelvo
