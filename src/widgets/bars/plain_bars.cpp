/*
 * Builds two backgrounds from the frame's measures: a plain rectangle as high as a top bar, and a
 * strip of panel texture with an optional line.
 */
#include "widgets/bars/plain_bars.h"

#include "widgets/panels/image_tile.h"

namespace zelvo {
namespace {

constexpr Color navBarColor = Color::rgb255(232, 236, 241);
constexpr double optionsBarHeight = 60;

}  // namespace

Rectangle& newNavBar(Group& parent, double width) {
  return parent.add<Rectangle>({.size = {width, TOPNAVBAR}, .anchor = anchors::topLeft, .fill = navBarColor});
}

KWOOptionsBar::KWOOptionsBar(Stage& stage, const Options& options) : Group(stage) {
  add<KWOImageTile>(panelTile, Size{options.width, panelTileSize.height}, optionsBarHeight);
  if (options.shadow) {
    // Added after the tile, the line lies over the texture, and it takes the topmost unit of the
    // strip.
    add<Rectangle>({.size = {options.width, 1}, .anchor = anchors::topLeft, .fill = colors::black});
  }
}

}  // namespace zelvo
