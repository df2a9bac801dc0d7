#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {
namespace {

constexpr Color darkInk = Color::rgb255(24, 26, 32);
// Contrast ratios. The first is the one by which published apps choose their ink.
constexpr double leastForWhiteInk = 3;
constexpr double leastForIcons = 2;

double luminance(Color color) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastWithWhite(Color color) {
  return 1.05 / (luminance(color) + 0.05);
}

}  // namespace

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

double contrastRatio(Color one, Color other) {
  const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
  return (lighter + 0.05) / (darker + 0.05);
}

Color inkOn(Color background) {
  return contrastWithWhite(background) >= leastForWhiteInk ? colors::white : darkInk;
}

Color readableOnWhite(Color color) {
  while (contrastWithWhite(color) < leastForIcons) color = darkenColor(color, 0.02);
  return color;
}

}  // namespace zelvo
