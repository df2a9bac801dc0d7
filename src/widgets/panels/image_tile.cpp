#include "widgets/panels/image_tile.h"

#include "engine/image.h"

namespace zelvo {
namespace {

/// Each copy reaches under the next, so that no seam shows where they meet between two pixels.
constexpr double overlap = 1;

}  // namespace

KWOImageTile::KWOImageTile(Stage& stage, std::string file, Size tile, double totalHeight)
    : Group(stage), file_(std::move(file)), tile_(tile) {
  cover(totalHeight);
}

void KWOImageTile::cover(double totalHeight) {
  for (double top = children().size() * tile_.height; top < totalHeight; top += tile_.height) {
    add<Image>({.file = file_,
                .size = Size{tile_.width, tile_.height + overlap},
                .at = {0, top},
                .anchor = anchors::topLeft});
  }
}

}  // namespace zelvo
