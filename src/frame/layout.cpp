/*
 * Builds the common pieces of a screen straight into a parent group and hands back references to
 * them. The two box classes keep a size of their own: one only reports it as its bounds, while the
 * other lays nine pieces out from it, at once when made and step by step when resized.
 */
#include "frame/layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/transition.h"

namespace zelvo {
namespace {

// A lower content area gets the paper at this height all the same: one of 960 leaves 176 over.
constexpr double blueprintHeight = 1136;
constexpr Size chevronSize{20, 31};

}  // namespace

Image& newBlueprintBG(Group& parent, double width) {
  const Rect area = parent.stage().contentArea();
  return parent.add<Image>({.file = "assets/images/background.png",
                            .size = Size{width, std::max(blueprintHeight, area.height)},
                            .at = area.at(anchors::left),
                            .anchor = anchors::left});
}

Group& newTile(Group& parent, const std::string& picture, Size tile, Size total) {
  auto& tiles = parent.add<Group>();
  tiles.setAnchor(anchors::center);
  // Rows and columns are added until they reach the total, so the last may stick out: tiles 20
  // high over a total of 50 make rows at 0, 20 and 40, which end at 60. Both sides of a tile must
  // be above zero, or the loops don't end.
  for (int row = 0; row * tile.height < total.height; ++row) {
    for (int column = 0; column * tile.width < total.width; ++column) {
      tiles.add<Image>({.file = picture, .size = tile, .at = {column * tile.width, row * tile.height}});
    }
  }
  return tiles;
}

void addBackdrop(Group& parent, const Backdrop& backdrop, Size size) {
  if (backdrop.color) {
    parent.add<Rectangle>({.size = size, .anchor = anchors::topLeft, .fill = *backdrop.color});
  } else if (!backdrop.tile.empty()) {
    auto& box = parent.add<Group>();
    // Cuts off what the last row and column of tiles have too much.
    box.setClip(Rect{0, 0, size.width, size.height});
    newTile(box, backdrop.tile, backdrop.tileSize, size).setAnchor(anchors::topLeft);
  }
}

ScrollView& newScrollView(Group& parent, const ScrollViewOptions& options) {
  auto& view = parent.add<ScrollView>(options);
  view.dragged.connect(view, [&view](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) view.stage().dismissKeyboard();
  });
  return view;
}

Container::Container(Stage& stage) : Container(stage, stage.contentArea().size()) {}

Container::Container(Stage& stage, Size size) : Group(stage), size_(size) {}

void Container::setReference(Point point) {
  const Rect area = stage().contentArea();
  // The anchor is a fraction of the content area, not of the box: {160, 240} in an area of 640 by
  // 960 gives {0.25, 0.25}.
  setAnchor(Anchor{point.x / area.width, point.y / area.height});
  setPosition(point);
}

NineSlice::NineSlice(Stage& stage, Size size, double corner)
    : Group(stage), corner_(corner), size_(size), middle_(add<Rectangle>({})) {
  checkSize(size);
  // Top, right, bottom and left, each turned a quarter further, so that their corners go round the box.
  for (const double turn : {0, 90, 180, 270}) {
    auto& piece = add<Group>();
    piece.setRotation(turn);
    edges_.push_back({&piece, &piece.add<Rectangle>({}),
                      &piece.add<Image>({.file = "assets/images/corner.png", .size = Size{corner, corner}})});
  }
  layOut(size);
}

void NineSlice::checkSize(Size size) const {
  // With a corner of 8, a side of 16 passes and leaves the bars along it no length, while 15
  // throws.
  if (std::min(size.width, size.height) < 2 * corner_) {
    throw std::invalid_argument(
        fmt::format("NineSlice: width and height must be great than {}", 2 * corner_));
  }
}

void NineSlice::layOut(Size size) {
  const double c = corner_;
  middle_.setSize({size.width - 2 * c, size.height - 2 * c});
  // The centres of the four bars. For a box of 100 by 100 with a corner of 8, the top one lies at
  // y = 4 - 50 = -46 and so covers -50 to -42.
  const Point places[] = {{0, c / 2 - size.height / 2},
                          {size.width / 2 - c / 2, 0},
                          {0, size.height / 2 - c / 2},
                          {c / 2 - size.width / 2, 0}};
  for (std::size_t side = 0; side < edges_.size(); ++side) {
    // Measured along the bar before its piece is turned, so the sides at 90 and 270 degrees take
    // the height: 84 of 100.
    const double length = side % 2 == 0 ? size.width - 2 * c : size.height - 2 * c;
    edges_[side].piece->setPosition(places[side]);
    edges_[side].bar->setSize({length, c});
    edges_[side].corner->setPosition({-length / 2 - c / 2, 0});
  }
}

void NineSlice::setFill(Color color) {
  if (color == fill_) return;
  fill_ = color;
  middle_.setFill(color);
  for (const Edge& edge : edges_) {
    edge.bar->setFill(color);
    edge.corner->setFill(color);
  }
}

void NineSlice::resize(Size size, Duration time) {
  // Checked before anything changes, so a size that is refused leaves the box and a running
  // animation as they were.
  checkSize(size);
  const Size from = size_;
  // From here on size() answers the target, though the pieces are still on their way to it.
  size_ = size;
  tween(loop(), resizing_.restart(), time, {}, [this, from, size](double progress) {
    layOut({std::lerp(from.width, size.width, progress), std::lerp(from.height, size.height, progress)});
  });
}

Image& addChevron(Group& parent, Point at, Color color) {
  return parent.add<Image>(
      {.file = "assets/images/chevron.png", .size = chevronSize, .at = at, .fill = color});
}

void removeWith(const Lifetime& owner, Node& node) {
  // The guard makes this do nothing when the node has gone before its owner.
  owner.onEnd(node.lifetime().guard([&node] { node.remove(); }));
}

}  // namespace zelvo
