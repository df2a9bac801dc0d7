#include "base/json.h"

#include <cmath>

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {
namespace {

/// `text` with the control characters of its strings escaped; nothing when it is nested too deeply.
std::optional<std::string> screen(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char byte : text) {
    if (inString && static_cast<unsigned char>(byte) < ' ') {
      result += fmt::format("\\u{:04x}", static_cast<int>(byte));
      escaped = false;
      continue;
    }
    result += byte;
    if (std::exchange(escaped, false)) continue;
    if (byte == '"') {
      inString = !inString;
    } else if (inString) {
      escaped = byte == '\\';
    } else if (byte == '[' || byte == '{') {
      if (++depth > maxJsonDepth) return std::nullopt;
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return result;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  const auto screened = screen(text);
  if (!screened) return std::nullopt;
  Json value = Json::parse(*screened, nullptr, /*allow_exceptions=*/false);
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
