#include "engine/emoji_sequences.h"

#include <utility>

namespace zelvo {
namespace {

constexpr char16_t zeroWidthJoiner = 0x200D;
constexpr char16_t keycap = 0x20E3;

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The code point at `at`, and where the next one begins.
std::pair<char32_t, std::size_t> step(std::u16string_view text, std::size_t at) {
  if (at + 1 < text.size() && isHighSurrogate(text[at]) && isLowSurrogate(text[at + 1])) {
    return {0x10000 + ((char32_t(text[at]) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00), at + 2};
  }
  return {text[at], at + 1};
}

bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

/// What may follow a picture in the same emoji: the request for colour, the keycap, a skin tone, the letters
/// of a flag of a region.
bool extendsEmoji(char32_t c) {
  return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

/// Those that are pictures wherever they stand.
bool isPicture(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x25FF) ||
         c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 ||
         c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

/// The end of the emoji sequence that begins at `from`, or `from` if none does.
std::size_t emojiEnd(std::u16string_view text, std::size_t from) {
  const auto [first, next] = step(text, from);
  const bool keycapBase = (first >= '0' && first <= '9') || first == '#' || first == '*';
  if (!isPicture(first) && !keycapBase) return from;
  std::size_t end = next;
  if (isRegionalIndicator(first) && end < text.size()) {
    if (const auto [second, after] = step(text, end); isRegionalIndicator(second)) end = after;
  }
  for (;;) {
    while (end < text.size() && extendsEmoji(step(text, end).first)) end = step(text, end).second;
    if (end + 1 >= text.size() || text[end] != zeroWidthJoiner) break;
    end = step(text, end + 1).second;
  }
  if (keycapBase && text.substr(from, end - from).find(keycap) == std::u16string_view::npos) return from;
  return end == next ? from : end;
}

}  // namespace

char32_t codePointAt(std::u16string_view text, std::size_t at) {
  return step(text, at).first;
}

std::vector<EmojiSequence> emojiSequencesOf(std::u16string_view text) {
  std::vector<EmojiSequence> sequences;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = emojiEnd(text, at);
    if (end == at) {
      at = step(text, at).second;
      continue;
    }
    sequences.push_back({at, end - at});
    at = end;
  }
  return sequences;
}

}  // namespace zelvo
