/*
 * Moves two copies of one map to the left on each frame and sends a copy that has gone by to the
 * back.
 */
#include "screens/language/map_band.h"

#include "engine/image.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

constexpr Size mapSize{1410, 584};
constexpr double stepPerFrame = 3;

}  // namespace

MapBand::MapBand(Stage& stage, Point at) : Group(stage, at) {
  setId("world_map");
  for (const double x : {0.0, mapSize.width}) {
    add<Image>({.file = "assets/images/map.png", .size = mapSize, .at = {x, 0}, .anchor = anchors::left});
  }
  loop().eachFrame(*this, [this] { moveMap(); });
}

void MapBand::moveMap() {
  for (const auto& copy : children()) {
    copy->translate({-stepPerFrame, 0});
    // Two widths, 2820, put the copy exactly one width behind the other, so no gap opens.
    if (copy->x() + mapSize.width < -contentWidth) copy->translate({2 * mapSize.width, 0});
  }
}

}  // namespace zelvo
