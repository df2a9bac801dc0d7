// A colour as components from 0 to 1, and its conversions from and to hexadecimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
  static constexpr Color grey255(int level, int alpha = 255) { return rgb255(level, level, level, alpha); }
  static constexpr Color rgb255(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
  }
  /// For colours written in the code: `Color::hex(0xC0206E)`.
  static constexpr Color hex(int rgb) { return rgb255(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

  constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white = Color::grey(1);
inline constexpr Color black = Color::grey(0);
inline constexpr Color transparent = Color::grey(0, 0);
}  // namespace colors

/// Reads six hexadecimal digits; every "#", and whatever follows the sixth digit, is ignored.
std::optional<Color> hex2rgb(std::string_view text);
/// Six upper-case digits with no "#".
std::string toHex(Color color);

/// The WCAG contrast ratio of the two, from 1 to 21. Opacity is ignored.
double contrastRatio(Color one, Color other);
/// For bold text and icons on that background: white, or dark ink where white would be hard to read.
Color inkOn(Color background);
/// `color`, darkened just enough for an icon of it to stand out from white.
Color readableOnWhite(Color color);

// The least contrast ratios by which text and marks stand out from what lies behind them.
inline constexpr double leastForSmallText = 4.5;
inline constexpr double leastForLargeText = 3;
inline constexpr double leastForMarks = 3;
/// `color`, darkened on a light background or lightened on a dark one, only as far as it needs to reach that
/// contrast with it. Opacity is ignored.
Color legibleOn(Color color, Color background, double leastContrast);
/// `color` as it looks at that opacity over `background`, but made no fainter than the least contrast allows:
/// more opaque first, then, should even the colour itself fall short, darker or lighter.
Color fadedOn(Color color, Color background, double opacity, double leastContrast);

/// Moves every component `factor` of the way to 0. The opacity stays.
constexpr Color darkenColor(Color color, double factor = 0.1) {
  const double kept = 1 - factor;
  return {color.red * kept, color.green * kept, color.blue * kept, color.alpha};
}

/// Moves every component `factor` of the way to 1. The opacity stays.
constexpr Color lightenColor(Color color, double factor = 0.1) {
  const auto lighten = [factor](double component) { return component + (1 - component) * factor; };
  return {lighten(color.red), lighten(color.green), lighten(color.blue), color.alpha};
}

}  // namespace zelvo
