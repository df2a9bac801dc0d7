// A test photo from which a crop tells where it was taken: red grows from left to right, and green from top
// to bottom.
#pragma once

#include "engine/shapes.h"
#include "engine/stage.h"

namespace zelvo {

inline Bitmap markedPhoto(Stage& stage, Size size) {
  constexpr int bands = 100;
  auto& picture = stage.add<Group>();
  for (int band = 0; band < bands; ++band) {
    const double green = (band + 0.5) / bands;
    picture.add<Rectangle>(
        {.size = {size.width, size.height / bands + 1},
         .at = {0, size.height * band / bands},
         .anchor = anchors::topLeft,
         .gradient = Gradient{{0, green, 0.5}, {1, green, 0.5}, Gradient::Direction::Right}});
  }
  Bitmap photo = stage.capture(picture, {0, 0, size.width, size.height}, 1);
  picture.remove();
  return photo;
}

/// The part of a marked photo of that size which `crop` shows.
inline Rect markedArea(const Bitmap& crop, Size size) {
  const Color first = crop.pixel(0, 0);
  const Color last = crop.pixel(crop.width() - 1, crop.height() - 1);
  return {first.red * size.width, first.green * size.height, (last.red - first.red) * size.width,
          (last.green - first.green) * size.height};
}

}  // namespace zelvo
