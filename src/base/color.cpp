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

double luminance(Color color) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

/// As a screen shows it, in whole steps of 1/255: a colour that only just reaches a contrast must still reach
/// it there.
Color shown(Color color) {
  const auto step = [](double component) { return std::round(std::clamp(component, 0.0, 1.0) * 255) / 255; };
  return {step(color.red), step(color.green), step(color.blue), color.alpha};
}

/// `color` drawn at that opacity over `background`.
Color blendOver(Color color, Color background, double opacity) {
  const auto mix = [opacity](double over, double under) { return over * opacity + under * (1 - opacity); };
  return {mix(color.red, background.red), mix(color.green, background.green),
          mix(color.blue, background.blue)};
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
  return legibleOn(color, colors::white, leastForMarks);
}

Color fadedOn(Color color, Color background, double opacity, double leastContrast) {
  for (; opacity < 1; opacity += 0.02) {
    const Color faded = shown(blendOver(color, background, opacity));
    if (contrastRatio(faded, background) >= leastContrast) return faded;
  }
  return legibleOn(color, background, leastContrast);
}

Color legibleOn(Color color, Color background, double leastContrast) {
  const bool lightens = contrastRatio(colors::white, background) >= contrastRatio(colors::black, background);
  // Each step moves a fiftieth of the way, so that a colour keeps as much of its own as it can.
  for (int step = 0; step < 300 && contrastRatio(shown(color), background) < leastContrast; ++step) {
    color = lightens ? lightenColor(color, 0.02) : darkenColor(color, 0.02);
  }
  return shown(color);
}

}  // namespace zelvo
