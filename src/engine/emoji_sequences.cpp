#include "engine/emoji_sequences.h"

#include <QChar>
#include <algorithm>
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

bool needsOpenType(int script) {
  return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) ||
         script == QChar::Script_Khmer || script == QChar::Script_Nko;
}

std::vector<std::size_t> emojiRunBreaksOf(std::u16string_view text) {
  std::vector<std::size_t> breaks;
  const std::vector<EmojiSequence> sequences = emojiSequencesOf(text);
  if (sequences.empty()) return breaks;
  // The script of each code unit's run, as Qt divides them: spaces, digits, punctuation and emoji belong to
  // the run before them, or at the start to the first, and a combining mark to its base.
  std::vector<int> scripts(text.size(), QChar::Script_Common);
  int script = QChar::Script_Common;
  for (std::size_t at = 0; at < text.size();) {
    const auto [codePoint, next] = step(text, at);
    const int own = QChar::script(codePoint);
    constexpr int marks =
        (1 << QChar::Mark_NonSpacing) | (1 << QChar::Mark_SpacingCombining) | (1 << QChar::Mark_Enclosing);
    if (own > QChar::Script_Common && own != script && !((1 << QChar::category(codePoint)) & marks)) {
      if (script == QChar::Script_Common) std::fill(scripts.begin(), scripts.begin() + at, own);
      script = own;
    }
    std::fill(scripts.begin() + at, scripts.begin() + next, script);
    at = next;
  }
  for (const EmojiSequence& sequence : sequences) {
    if (needsOpenType(scripts[sequence.from])) breaks.push_back(sequence.from);
  }
  return breaks;
}

std::vector<EmojiSequence> emojiRangesOf(std::u16string_view text) {
  std::vector<EmojiSequence> ranges = emojiSequencesOf(text);
  for (EmojiSequence& range : ranges) {
    if (range.from > 0 && text[range.from - 1] == emojiRunBreak) {
      --range.from;
      ++range.length;
    }
  }
  return ranges;
}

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
