// Reads and writes JSON that may come from anywhere: nothing here throws on bad input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/json_fwd.h"

namespace zelvo {

/// Copying and writing a value recurse, so deeper nesting than this is refused when it is read.
inline constexpr int maxJsonDepth = 400;

/// Nothing when `text` isn't JSON or is nested too deeply. Raw control characters inside strings, which
/// some writers leave unescaped, are accepted.
std::optional<Json> parseJson(std::string_view text);

enum class JsonCharset { Utf8, PrintableAscii };
/// The compact text of `value`. Bytes that aren't UTF-8 are written as U+FFFD.
std::string toJsonText(const Json& value, JsonCharset charset = JsonCharset::Utf8);

/// The member of that name; null when there is none or `object` isn't an object.
const Json& memberAt(const Json& object, std::string_view key);
/// The member of that name, if it has the type asked for.
std::optional<std::string> stringAt(const Json& object, std::string_view key);
std::optional<bool> boolAt(const Json& object, std::string_view key);
std::optional<double> numberAt(const Json& object, std::string_view key);
/// Any number that fits, with its fraction dropped.
std::optional<long long> integerAt(const Json& object, std::string_view key);

}  // namespace zelvo
