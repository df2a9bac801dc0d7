// The sizes of the screen and its bars, in content units of a layout that is always 640 wide.
#pragma once

#include "base/color.h"
#include "engine/geometry.h"

namespace zelvo {

struct SystemInfo;

inline constexpr double contentWidth = 640;
inline constexpr double STATUSBARH = 40;
inline constexpr double TOPNAVBAR = 80;
inline constexpr double TOTALBARH = STATUSBARH + TOPNAVBAR;
inline constexpr double OVERLAYWIDTH = contentWidth - 70;

/// The app's own colour.
inline constexpr Color splashRGBColors = Color::hex(0xC0206E);

struct Metrics {
  explicit Metrics(const SystemInfo& info);

  static constexpr double W = contentWidth;
  static constexpr double w = W / 2;
  /// The whole screen's height, except on a tablet, where it is 960 and bars stand beside the content.
  double H;
  double h;
  /// The part of the screen that is clear of notches and system bars.
  double safeAreaW;
  double safeAreaH;
  /// The room to leave at the top and at the bottom.
  double safeAreaHeightFactor;
  double halfSafeAreaHeightFactor;
  double androidBottomSoftNavBarHeight;
  double TOTALBARWITHSAFEAREA;

  Size size() const { return {W, H}; }
  Point center() const { return {w, h}; }
  Rect area() const { return {0, 0, W, H}; }
};

}  // namespace zelvo
