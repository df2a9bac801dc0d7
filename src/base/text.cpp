#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <fmt/core.h>
#include <utf8proc.h>

namespace zelvo {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::string_view ellipsis = "...";
constexpr char32_t replacementCharacter = 0xFFFD;

constexpr utf8proc_propval_t viramaClass = 9;
constexpr char32_t myanmarAsat = 0x103A;
constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t emojiPresentation = 0xFE0F;
constexpr char32_t combiningKeycap = 0x20E3;

/// A virama that joins the consonant after it into one syllable. Myanmar's asat, which has the same class,
/// ends one instead.
bool isJoiningVirama(char32_t codePoint) {
  return codePoint != myanmarAsat &&
         utf8proc_get_property(static_cast<utf8proc_int32_t>(codePoint))->combining_class == viramaClass;
}

/// A picture, a flag's pair of letters, or a keycap: a cluster whose parts would draw as other emoji.
bool isEmojiCluster(std::string_view cluster) {
  const std::u32string codePoints = toCodePoints(cluster);
  if (codePoints.empty()) return false;
  const auto bound = utf8proc_get_property(static_cast<utf8proc_int32_t>(codePoints.front()))->boundclass;
  return bound == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
         bound == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR ||
         std::ranges::any_of(codePoints, [](char32_t codePoint) {
           return codePoint == emojiPresentation || codePoint == combiningKeycap;
         });
}

bool isLetter(char32_t codePoint) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
  return category == UTF8PROC_CATEGORY_LO || category == UTF8PROC_CATEGORY_LM;
}

/// Where each character that a reader sees as one begins: the grapheme clusters of Unicode, in which a
/// consonant that follows a virama (and perhaps a joiner) stays with the syllable that it joins, as the
/// scripts of India and their neighbours write it.
/// Those up to `limit`.
std::vector<std::size_t> clusterStarts(std::string_view text, std::size_t limit) {
  std::vector<std::size_t> starts;
  utf8proc_int32_t state = 0;
  char32_t before = 0;
  bool afterVirama = false;
  for (std::size_t at = 0; at < text.size() && at <= limit;) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                         static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
    const char32_t current = length > 0 ? static_cast<char32_t>(codePoint) : replacementCharacter;
    const bool breaks =
        at == 0 || (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(before),
                                                     static_cast<utf8proc_int32_t>(current), &state) &&
                    !(afterVirama && isLetter(current)));
    if (breaks) starts.push_back(at);
    afterVirama = isJoiningVirama(current) || (afterVirama && current == zeroWidthJoiner);
    before = current;
    at += length > 0 ? static_cast<std::size_t>(length) : 1;
  }
  return starts;
}

bool continuesCodePoint(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isWordByte(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         byte == '_';
}

std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  auto codePoints = toCodePoints(text);
  for (char32_t& codePoint : codePoints) codePoint = map(static_cast<utf8proc_int32_t>(codePoint));
  return toUtf8(codePoints);
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text, int base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(whiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::string cutToBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  const std::vector<std::size_t> starts = clusterStarts(text, bytes);
  return std::string(text.substr(0, starts.empty() ? 0 : starts.back()));
}

Insertion insertionOf(std::string_view before, std::string_view after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = static_cast<std::size_t>(std::ranges::mismatch(before, after).in2 - after.begin());
  while (head > 0 && head < after.size() && continuesCodePoint(after[head])) --head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && continuesCodePoint(after[after.size() - tail])) --tail;
  return {.from = head, .to = after.size() - tail};
}

std::size_t clusterStart(std::string_view text, std::size_t at) {
  return at == 0 || at >= text.size() ? at : clusterStarts(text, at).back();
}

bool joinsTheClusterBefore(std::string_view text, std::size_t at) {
  return clusterStart(text, at) < at;
}

std::string fitEdit(std::string_view before, std::string_view after, std::size_t bytes) {
  if (after.size() <= bytes) return std::string(after);
  const auto [from, to] = insertionOf(before, after);
  const std::size_t kept = from + (after.size() - to);
  if (kept > bytes) return cutToBytes(after, bytes);
  std::size_t end = from + cutToBytes(after.substr(from, to - from), bytes - kept).size();
  if (end < to && joinsTheClusterBefore(after, end)) {
    // What didn't fit would have joined the cluster before it. A letter stays without the marks that don't
    // fit, but a part of an emoji sequence is another emoji, as a keycap's digit is another character, so
    // that goes whole.
    const std::vector<std::size_t> starts = clusterStarts(after, after.size());
    const auto next = std::ranges::upper_bound(starts, end);
    const std::size_t joined = *std::prev(next);
    const std::size_t whole = next == starts.end() ? after.size() : *next;
    if (isEmojiCluster(after.substr(joined, whole - joined))) end = joined;
  }
  return std::string(after.substr(0, end)).append(after.substr(to));
}

std::string trimToLimit(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes || bytes < ellipsis.size()) return cutToBytes(text, bytes);
  return cutToBytes(text, bytes - ellipsis.size()).append(ellipsis);
}

std::string addBlanks(std::string_view text) {
  return fmt::format(" {} ", text);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::u32string toCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : replacementCharacter);
    text.remove_prefix(length > 0 ? length : 1);
  }
  return codePoints;
}

bool runsRightToLeft(std::string_view text) {
  for (const char32_t codePoint : toCodePoints(text)) {
    const auto direction = utf8proc_get_property(static_cast<utf8proc_int32_t>(codePoint))->bidi_class;
    if (direction == UTF8PROC_BIDI_CLASS_L) return false;
    if (direction == UTF8PROC_BIDI_CLASS_R || direction == UTF8PROC_BIDI_CLASS_AL) return true;
  }
  return false;
}

std::string toUtf8(char32_t codePoint) {
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
  return {bytes, bytes + length};
}

std::string toUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += toUtf8(codePoint);
  return text;
}

std::string firstCharacter(std::string_view text) {
  // A letter stands for itself without its marks, but a part of an emoji sequence is another emoji.
  const std::vector<std::size_t> starts = clusterStarts(text, text.size());
  const std::string_view cluster = text.substr(0, starts.size() > 1 ? starts[1] : text.size());
  if (isEmojiCluster(cluster)) return std::string(cluster);
  return toUtf8(toCodePoints(text.substr(0, 4)).substr(0, 1));
}

std::string toUpper(std::string_view text) {
  // The capital sharp s is missing from most fonts, and German headings spell it out.
  return mapCharacters(replaceAll(text, "ß", "ss"), utf8proc_toupper);
}

std::string toLower(std::string_view text) {
  return mapCharacters(text, utf8proc_tolower);
}

std::optional<long long> parseInteger(std::string_view text) {
  return parseWhole<long long>(text, 10);
}

std::string urlEscape(std::string_view text) {
  std::string result;
  for (const char byte : text) {
    if (isWordByte(byte)) {
      result += byte;
    } else {
      result += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return result;
}

std::string urlUnescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '%' && i + 2 < text.size();
    if (const auto byte = escape ? parseWhole<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt) {
      result += static_cast<char>(*byte);
      i += 2;
    } else {
      result += text[i] == '+' ? ' ' : text[i];
    }
  }
  return result;
}

std::string htmlEscape(std::string_view text) {
  std::string result;
  for (const char byte : text) {
    switch (byte) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&#39;"; break;
      default: result += byte;
    }
  }
  return result;
}

std::optional<std::string> getFilenameFromUrl(std::string_view url) {
  const std::string_view name = url.substr(url.rfind('/') + 1);
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

}  // namespace zelvo
