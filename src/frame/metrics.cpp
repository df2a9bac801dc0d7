/*
 * Derives the layout's sizes from the screen's pixels and insets, once, when constructed.
 */
#include "frame/metrics.h"

#include <algorithm>

#include "engine/platform.h"
#include "frame/device.h"

namespace zelvo {
namespace {

constexpr double tabletRatio = 0.75;
constexpr double tabletHeight = 960;
constexpr double softNavBarHeight = 30;

}  // namespace

Metrics::Metrics(const SystemInfo& info) {
  const Size pixels = info.screenPixels;
  // A screen of 1536 by 2048 is just wide enough for a tablet: H is 960 and safeAreaW 720, 80 more
  // than the content.
  H = pixels.width >= pixels.height * tabletRatio ? tabletHeight : W * pixels.height / pixels.width;
  h = H / 2;

  const double unitsPerPixel = H / pixels.height;
  safeAreaW = pixels.width * unitsPerPixel;
  safeAreaH = H - (info.safeInsetTop + info.safeInsetBottom) * unitsPerPixel;
  // Shares both insets evenly: 60 units at the top and 20 at the bottom give 40 each.
  safeAreaHeightFactor = std::max(0.0, (H - safeAreaH) / 2);
  halfSafeAreaHeightFactor = safeAreaHeightFactor / 2;
  androidBottomSoftNavBarHeight = isAppleModel(info.model) ? 0 : softNavBarHeight;
  TOTALBARWITHSAFEAREA = TOTALBARH + safeAreaHeightFactor;
}

}  // namespace zelvo
