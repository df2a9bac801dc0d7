#include "base/json.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {
namespace {

/// The number that begins at `at` of a text, outside its strings.
std::string_view numberAt(std::string_view text, std::size_t at) {
  const std::size_t end = text.find_first_not_of("0123456789+-.eE", at);
  return text.substr(at, end == std::string_view::npos ? end : end - at);
}

/// The parser refuses a number that no double holds, and with it the whole text.
bool isTooLarge(std::string_view number) {
  constexpr std::size_t longestPlainNumber = 300;
  const bool mayBe =
      number.find_first_of("eE") != std::string_view::npos || number.size() > longestPlainNumber;
  return mayBe && std::isinf(std::strtod(std::string(number).c_str(), nullptr));
}

/// What `screen` knows at a point of the text.
struct Screening {
  std::string_view text;
  std::string& escaped;
  int depth = 0;
  bool inString = false;
  bool afterBackslash = false;

  /// Once anything must change, what came before `at` goes into `escaped` as it was.
  void changeAt(std::size_t at) {
    if (escaped.empty()) escaped.assign(text.substr(0, at));
  }

  /// A control character in a string, which the parser would refuse.
  void escapeControl(std::size_t at) {
    // A string opened with a quote before this, so what came before is never empty.
    changeAt(at);
    escaped += fmt::format("\\u{:04x}", static_cast<int>(text[at]));
    afterBackslash = false;
  }

  /// Answers where the number that begins at `at` ends.
  std::size_t takeNumber(std::size_t at) {
    const std::string_view number = numberAt(text, at);
    if (isTooLarge(number)) {
      changeAt(at);
      escaped.append("\"").append(number).append("\"");
    } else if (!escaped.empty()) {
      escaped.append(number);
    }
    return at + number.size();
  }

  /// Follows strings and nesting. False once the text is nested too deeply.
  bool follow(char byte) {
    if (!escaped.empty()) escaped += byte;
    if (std::exchange(afterBackslash, false)) return true;
    if (byte == '"') {
      inString = !inString;
    } else if (inString) {
      afterBackslash = byte == '\\';
    } else if (byte == '[' || byte == '{') {
      return ++depth <= maxJsonDepth;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
    return true;
  }
};

/// Checks that `text` isn't nested too deeply to parse, and escapes the control characters of its strings
/// into `escaped`, which stays empty as long as there are none: most texts go to the parser as they are.
/// A number that no double holds becomes a string of its digits, so that it is kept as it was written.
bool screen(std::string_view text, std::string& escaped) {
  Screening screening{.text = text, .escaped = escaped};
  for (std::size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (screening.inString && static_cast<unsigned char>(byte) < ' ') {
      screening.escapeControl(at++);
    } else if (!screening.inString && (byte == '-' || (byte >= '0' && byte <= '9'))) {
      at = screening.takeNumber(at);
    } else if (screening.follow(byte)) {
      ++at;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  std::string escaped;
  if (!screen(text, escaped)) return std::nullopt;
  Json value = Json::parse(escaped.empty() ? text : escaped, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string toJsonText(const Json& value, JsonCharset charset) {
  const bool ascii = charset == JsonCharset::PrintableAscii;
  std::string text = value.dump(-1, ' ', ascii, Json::error_handler_t::replace);
  return ascii ? replaceAll(text, "\x7f", "\\u007f") : text;
}

const Json& memberAt(const Json& object, std::string_view key) {
  static const Json null;
  const auto found = object.find(key);
  return found == object.end() ? null : *found;
}

std::optional<std::string> stringAt(const Json& object, std::string_view key) {
  const Json& member = memberAt(object, key);
  return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

std::optional<bool> boolAt(const Json& object, std::string_view key) {
  const Json& member = memberAt(object, key);
  return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

std::optional<double> numberAt(const Json& object, std::string_view key) {
  const Json& member = memberAt(object, key);
  return member.is_number() ? std::optional(member.get<double>()) : std::nullopt;
}

std::optional<long long> integerAt(const Json& object, std::string_view key) {
  constexpr double limit = 9e18;
  const auto number = numberAt(object, key);
  if (!number || std::abs(*number) > limit) return std::nullopt;
  return memberAt(object, key).get<long long>();
}

}  // namespace zelvo
