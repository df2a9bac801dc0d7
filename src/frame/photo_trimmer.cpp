/*
 * Both ways of writing a picture, as a crop or as a copy of a given width, work out a factor of at
 * most 1 and end in saveScaled(), except that a picture already narrower than the width is copied
 * as a file.
 */
#include "frame/photo_trimmer.h"

#include <algorithm>
#include <cmath>

namespace zelvo {
namespace {

constexpr double longestCropSide = 2048;

WriteResult saveScaled(const Bitmap& picture, double factor, const Path& target) {
  if (factor == 1) return picture.saveJpeg(target);
  const auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
  return picture.scaled(scaled(picture.width()), scaled(picture.height())).saveJpeg(target);
}

}  // namespace

WriteResult cropImage(const Bitmap& photo, const Path& target, const Rect& area) {
  if (area.isEmpty()) return WriteResult::Failed;
  // The smallest ratio shrinks both sides alike: an area of 2000 by 400 on a photo of 1000 by 800
  // gives 0.5, hence 1000 by 200 about the same centre.
  const double fit = std::min({1.0, photo.width() / area.width, photo.height() / area.height});
  Rect inside = Rect::centeredOn(area.center(), area.size() * fit);
  // The max is applied last, so rounding can't push a corner below 0.
  inside.x = std::max(std::min(inside.x, photo.width() - std::round(inside.width)), 0.0);
  inside.y = std::max(std::min(inside.y, photo.height() - std::round(inside.height)), 0.0);

  const Bitmap crop = photo.cropped(inside);
  return saveScaled(crop, std::min(1.0, longestCropSide / std::max(crop.width(), crop.height())), target);
}

std::optional<WriteResult> createNewScaleJpjImage(const Path& source, const Path& target, int width) {
  const auto picture = Bitmap::load(source);
  if (!picture) return std::nullopt;
  if (picture->width() < width) return writeResultOf(copyFile(source, target, Overwrite::Yes));
  return saveScaled(*picture, static_cast<double>(width) / picture->width(), target);
}

}  // namespace zelvo
