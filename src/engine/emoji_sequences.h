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

/// Whether Qt sets a run of this script (a QChar::Script) only in a face that has OpenType rules for it.
bool needsOpenType(int script);

/// A character of a script that Qt sets in any face, which draws as nothing and takes no room.
inline constexpr char16_t emojiRunBreak = 0x180E;

/// Qt sets an emoji sequence in the run of the word before it, or at the start of a text in that of the word
/// after it, and sets a run of a script that needs OpenType rules only in a face that has them: never in the
/// colour face, so that the sequence would draw as a box. These are the starts of such sequences, before each
/// of which an `emojiRunBreak` begins a run of its own, up to the next word.
std::vector<std::size_t> emojiRunBreaksOf(std::u16string_view text);

/// The ranges of a text laid out with those breaks that are set in the colour face alone: each emoji
/// sequence, with the break before it, which would otherwise bring in the Mongolian face and its height.
std::vector<EmojiSequence> emojiRangesOf(std::u16string_view text);

/// The code point at `at`.
char32_t codePointAt(std::u16string_view text, std::size_t at);

}  // namespace zelvo
