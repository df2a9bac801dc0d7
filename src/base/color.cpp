#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {

std::optional<Color> hex2rgb(std::string_view text) {
  constexpr std::size_t digitCount = 6;
  const std::string digits = replaceAll(text, "#", "");
  if (digits.size() < digitCount) return std::nullopt;
  unsigned rgb = 0;
  const char* end = digits.data() + digitCount;
  if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
  return Color::hex(static_cast<int>(rgb));
}

std::string toHex(Color color) {
  const auto byte = [](double component) { return std::lround(std::clamp(component, 0.0, 1.0) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.red), byte(color.green), byte(color.blue));
}

}  // namespace zelvo
