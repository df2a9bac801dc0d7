#include "frame/layout.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/transition.h"

namespace zelvo {
namespace {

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
  setAnchor(Anchor{point.x / area.width, point.y / area.height});
  setPosition(point);
}

NineSlice::NineSlice(Stage& stage, Size size, double corner)
    : Rectangle(stage, {.size = size, .radius = corner}) {
  if (std::min(size.width, size.height) < 2 * corner) {
    throw std::invalid_argument(fmt::format("NineSlice: width and height must be great than {}", 2 * corner));
  }
}

void NineSlice::resize(Size size, Duration time) {
  animate(*this, {.width = size.width, .height = size.height, .time = time});
}

Image& addChevron(Group& parent, Point at, Color color) {
  return parent.add<Image>(
      {.file = "assets/images/chevron.png", .size = chevronSize, .at = at, .fill = color});
}

void removeWith(const Lifetime& owner, Node& node) {
  owner.onEnd(node.lifetime().guard([&node] { node.remove(); }));
}

}  // namespace zelvo
