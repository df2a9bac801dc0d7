#include "screens/overlays/kinds/overlay_scene.h"

#include "engine/shapes.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr Color barColor = Color::rgb255(35, 130, 198);
constexpr double barLineHeight = 2;
constexpr double titleSize = 32;
constexpr Point titlePosition{20, TOPNAVBAR / 2 - 3};

}  // namespace

Overlay_Scene::Overlay_Scene(Frame& frame, const Options& options)
    : DimmedOverlay(frame,
                    {.box = {(contentWidth - options.width) / 2, options.y, options.width, options.height},
                     .radius = options.cornerRadius,
                     .color = options.bgColor,
                     .entrance = OverlayEntrance::Zoom,
                     .outsideTap = options.blockTouch ? OutsideTap::Ignored : OutsideTap::Closes,
                     .reference = options.reference}),
      cornerRadius_(options.cornerRadius),
      navBarLayer_(view().add<Group>()) {
  if (options.title) drawTitleBar(*options.title);
}

void Overlay_Scene::drawTitleBar(const std::string& title) {
  // The clip cuts off the lower corners, which leaves the bar square at the bottom.
  navBarLayer_.setClip(Rect{0, 0, sceneWidth(), TOPNAVBAR});
  navBarLayer_.add<Rectangle>({.size = {sceneWidth(), TOPNAVBAR + cornerRadius_},
                               .radius = cornerRadius_,
                               .anchor = anchors::topLeft,
                               .fill = barColor});
  navBarLayer_.add<Rectangle>(
      {.size = {sceneWidth(), barLineHeight}, .at = {0, TOPNAVBAR}, .anchor = anchors::bottomLeft});
  auto& text = navBarLayer_.add<Text>(
      {.text = title, .font = FONT1, .size = titleSize, .at = titlePosition, .anchor = anchors::left});
  stringFontSize(text, sceneWidth() - 2 * titlePosition.x);
}

void Overlay_Scene::animateIn(Callback done) {
  // By now the content has been built, and the bar lies over it.
  navBarLayer_.toFront();
  DimmedOverlay::animateIn(std::move(done));
}

}  // namespace zelvo
