// Functions on UTF-8 text. Limits count bytes, and a cut never splits what a reader takes for one character:
// an emoji sequence, a letter and its marks, a syllable of joined consonants.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

/// The longest name an app may have, in bytes.
inline constexpr std::size_t appNameLength = 25;

/// `text` without leading and trailing white space.
std::string trim(std::string_view text);
/// The longest beginning of `text` that is made of whole grapheme clusters and fits in `bytes`.
std::string cutToBytes(std::string_view text, std::size_t bytes);
/// Where an edit that turned `before` into `after` put in what it did: `after` from `from` to `to`. What lies
/// around it is what the edit left of `before`.
struct Insertion {
  std::size_t from = 0;
  std::size_t to = 0;
};
Insertion insertionOf(std::string_view before, std::string_view after);
/// Where the grapheme cluster that holds byte `at` of `text` begins.
std::size_t clusterStart(std::string_view text, std::size_t at);
/// Whether the character at byte `at` of `text` joins the cluster before it, as a mark joins its letter.
bool joinsTheClusterBefore(std::string_view text, std::size_t at);
/// An edit that turned `before` into `after`, limited to `bytes`: what the edit left of `before` stays, and
/// of what it put in, the longest beginning of whole clusters that fits. So a mark typed past the limit is
/// dropped rather than taking the letter it would join with it; but an emoji that what didn't fit would have
/// joined, such as a hand whose skin tone didn't fit, goes, as its part alone is another emoji.
std::string fitEdit(std::string_view before, std::string_view after, std::size_t bytes);
/// `text` if it fits in `bytes`; otherwise as much of it as fits together with "...".
std::string trimToLimit(std::string_view text, std::size_t bytes);
/// `text` with one blank before it and one after.
std::string addBlanks(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// A byte that isn't valid UTF-8 reads as U+FFFD.
std::u32string toCodePoints(std::string_view text);
/// Whether a paragraph of `text` runs right to left, as its first letter of a strong direction does.
bool runsRightToLeft(std::string_view text);
std::string toUtf8(char32_t codePoint);
std::string toUtf8(std::u32string_view codePoints);
/// The first letter of `text` without its marks, or its first emoji sequence whole.
std::string firstCharacter(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The whole of `text` as a decimal number.
std::optional<long long> parseInteger(std::string_view text);

/// Writes every byte but letters, digits and "_" as "%" and two lower-case hexadecimal digits.
std::string urlEscape(std::string_view text);
/// Reverses percent escapes and reads "+" as a blank. A broken escape stays as it is.
std::string urlUnescape(std::string_view text);
std::string htmlEscape(std::string_view text);
/// What follows the last "/" of an address; nothing when the address ends there.
std::optional<std::string> getFilenameFromUrl(std::string_view url);

}  // namespace zelvo
