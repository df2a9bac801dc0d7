/*
 * Tests typed text and tidies it. Each test is a function of its own over the text, and
 * `Constraints` runs the ones that are switched on in a fixed order and names the first that
 * fails. The scanners in the unnamed namespace take their `string_view` by reference and consume
 * its front, so each step goes on where the last one stopped. Letters and digits are judged byte
 * by byte as ASCII, so a letter such as "é" counts as neither.
 */
#include "base/validators.h"

#include <algorithm>

#include "base/json.h"
#include "base/text.h"

namespace zelvo {
namespace validators {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t maxLocalPart = 62;
constexpr std::size_t maxDomain = 253;
constexpr int maxAddressGroup = 255;
constexpr int maxPort = 65535;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
  return isLetter(c) || isDigit(c);
}

bool isHostCharacter(char c) {
  return isLetterOrDigit(c) || c == '-' || c == '.';
}

bool isPathCharacter(char c) {
  return isHostCharacter(c) || std::string_view("_~!*:@&+$/?%#=").find(c) != npos;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != npos;
}

/// Takes the characters that `belongs` accepts off the front of `text`.
std::string_view takeWhile(std::string_view& text, bool (*belongs)(char)) {
  // The piece is cut before the prefix is removed; both views point into the same bytes, so it
  // stays valid after `text` has moved on.
  const auto taken = text.substr(0, std::ranges::find_if_not(text, belongs) - text.begin());
  text.remove_prefix(taken.size());
  return taken;
}

/// Takes the first character off `text` if it is one of `choices`.
bool takeOneOf(std::string_view& text, std::string_view choices) {
  if (text.empty() || choices.find(text.front()) == npos) return false;
  text.remove_prefix(1);
  return true;
}

bool isNumberUpTo(std::string_view digits, int limit) {
  // The digit test comes first, so a sign or a blank never reaches `parseInteger`.
  const auto number = std::ranges::all_of(digits, isDigit) ? parseInteger(digits) : std::nullopt;
  return number && *number <= limit;
}

bool isIpv4Host(std::string_view host) {
  const auto groups = split(host, '.');
  return groups.size() == 4 &&
         std::ranges::all_of(groups, [](const auto& group) { return isNumberUpTo(group, maxAddressGroup); });
}

/// The length of the dotted host name that `run` begins with; 0 when there is none.
std::size_t hostLength(std::string_view run) {
  for (std::size_t label = run.size(); label-- > 2;) {
    if (run[label - 1] != '.' || !isLetterOrDigit(run[label])) continue;
    std::string_view lastLabel = run.substr(label);
    return label + takeWhile(lastLabel, isLetterOrDigit).size();
  }
  return 0;
}

/// Takes a port and a path off the front of `text`, and says whether they are well formed.
bool takePortAndPath(std::string_view& text) {
  // Digits are taken only after a colon. The path is taken even when the port is too large, so
  // that the caller goes on behind both.
  const bool portFits = !takeOneOf(text, ":") || isNumberUpTo(takeWhile(text, isDigit), maxPort);
  const auto path = takeWhile(text, isPathCharacter);
  return portFits && (path.empty() || path.front() == '/');
}

bool holdsIpv4Address(std::string_view text) {
  std::string scheme;
  while (!text.empty()) {
    const char first = text.front();
    if (!isLetterOrDigit(first)) {
      // A blank, a "=" or another character that no path may hold starts afresh, so an address
      // after "url=" counts as one without a scheme.
      if (isPathCharacter(first) && first != '=') {
        scheme += first;
      } else {
        scheme.clear();
      }
      text.remove_prefix(1);
      continue;
    }
    std::string_view afterRun = text;
    const auto run = takeWhile(afterRun, isHostCharacter);
    const auto host = run.substr(0, hostLength(run));
    if (host.empty()) {
      scheme += toLower(run);
      text = afterRun;
      continue;
    }
    text.remove_prefix(host.size());
    const bool knownScheme =
        scheme.empty() || scheme == "http://" || scheme == "https://" || scheme == "ftp://";
    if (takePortAndPath(text) && knownScheme && isIpv4Host(host)) return true;
    scheme.clear();
  }
  return false;
}

/// Two letters, a dot and two letters in a row.
bool holdsDomain(std::string_view text) {
  // The bounds keep the window of five bytes inside the text. The dot is no letter, so a count of
  // 4 means that its four neighbours all are.
  for (std::size_t dot = 2; dot + 2 < text.size(); ++dot) {
    if (text[dot] == '.' && std::ranges::count_if(text.substr(dot - 2, 5), isLetter) == 4) return true;
  }
  return false;
}

std::optional<std::string> afterLastOf(std::string_view text, std::string_view separators) {
  // Without a separator `find_last_of` gives npos, and adding 1 wraps to 0, so the whole text is
  // the tail. "v=abc" gives "abc", and "v=" gives nothing.
  const auto tail = text.substr(text.find_last_of(separators) + 1);
  return tail.empty() ? std::nullopt : std::optional<std::string>(tail);
}

}  // namespace

bool minLength(std::string_view text, std::size_t bytes) {
  return text.size() >= bytes;
}

bool maxLength(std::string_view text, std::size_t bytes) {
  return text.size() <= bytes;
}

bool emailFormat(std::string_view text) {
  // The last "@" divides the address, so an earlier one falls into the local part, which may hold
  // it only when it begins with a quote.
  const auto at = text.rfind('@');
  if (at == npos) return false;
  const auto local = text.substr(0, at);
  const auto domain = text.substr(at + 1);
  return local.size() <= maxLocalPart && domain.size() <= maxDomain && local.find('"', 1) == npos &&
         (local.starts_with('"') || !contains(local, "@")) && contains(domain, ".") && !contains(text, "..");
}

bool urlFormat(std::string_view text, bool expected) {
  const bool hasScheme = text.starts_with("http://") || text.starts_with("https://");
  if (!expected) return !hasScheme;
  return hasScheme && noBlanks(text) && (holdsDomain(text) || holdsIpv4Address(text));
}

bool noBlanks(std::string_view text) {
  return !contains(text, " ");
}

bool tableNotEmpty(const Json& value) {
  // Only arrays and objects are structured, so null, a number or a text fails even when it isn't
  // empty.
  return value.is_structured() && !value.empty();
}

// Lower-casing lets one test serve "0X1F" and "1E5". The sign is optional, so its result is
// ignored. "-.5e+3" passes with one digit counted, while "." has none and "1e" lacks its exponent.
bool isNumber(std::string_view text) {
  const std::string trimmed = toLower(trim(text));
  std::string_view rest = trimmed;
  takeOneOf(rest, "+-");
  if (rest.starts_with("0x")) return rest.size() > 2 && rest.find_first_not_of("0123456789abcdef", 2) == npos;
  std::size_t digits = takeWhile(rest, isDigit).size();
  if (takeOneOf(rest, ".")) digits += takeWhile(rest, isDigit).size();
  if (takeOneOf(rest, "e")) {
    takeOneOf(rest, "+-");
    if (takeWhile(rest, isDigit).empty()) return false;
  }
  return digits > 0 && rest.empty();
}

bool alphanumeric(std::string_view text) {
  return std::ranges::all_of(text, isLetterOrDigit);
}

// A comma at either edge doesn't count. "ab,cd,ef" has its commas at 2 and 5 and passes for 3; an
// empty text passes for 1.
bool tags(std::string_view text, int count) {
  int commas = 0;
  // A comma counts together with its two neighbours, which no other comma may share.
  for (auto at = text.find(',', 1); at != npos && at + 1 < text.size(); at = text.find(',', at + 3)) ++commas;
  return commas == count - 1;
}

std::string numberWithDotAndComma(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, [](char c) { return !isDigit(c) && c != '.' && c != ','; });
  return kept;
}

std::optional<std::string> addHttp(std::string_view text) {
  return (contains(text, "http://") || contains(text, "https://") ? "" : "http://") + std::string(text);
}

std::optional<std::string> getYoutubeIdfromUrl(std::string_view text) {
  return afterLastOf(text, "?=");
}

std::optional<std::string> getVimeoIdfromUrl(std::string_view text) {
  return afterLastOf(text, "/");
}

std::optional<std::string> getFlickrIdfromUrl(std::string_view text) {
  return getYoutubeIdfromUrl(text);
}

std::optional<std::string> removeBlanks(std::string_view text) {
  return replaceAll(text, " ", "");
}

std::optional<std::string> removeHashAndAt(std::string_view text) {
  // Takes off one sign at most: "##a" becomes "#a".
  takeOneOf(text, "@#");
  return std::string(text);
}

}  // namespace validators

std::optional<Constraint> Constraints::firstFailure(std::string_view text) const {
  return firstFailureOfValue(Json(text));
}

// The order of the tests decides what is reported: "a@b" with a `minLength` of 5 and `emailFormat`
// gives MinLength. `text` is null for a value that isn't a string. The fields hide the functions
// of the same names, hence `validators::`.
std::optional<Constraint> Constraints::firstFailureOfValue(const Json& value) const {
  const auto* text = value.get_ptr<const std::string*>();
  if (minLength && !(text && validators::minLength(*text, *minLength))) return Constraint::MinLength;
  if (maxLength && !(text && validators::maxLength(*text, *maxLength))) return Constraint::MaxLength;
  if (emailFormat && !(text && validators::emailFormat(*text))) return Constraint::EmailFormat;
  if (urlFormat && !(text && validators::urlFormat(*text, *urlFormat))) return Constraint::UrlFormat;
  if (noBlanks && !(text && validators::noBlanks(*text))) return Constraint::NoBlanks;
  if (tableNotEmpty && !validators::tableNotEmpty(value)) return Constraint::TableNotEmpty;
  return std::nullopt;
}

}  // namespace zelvo
