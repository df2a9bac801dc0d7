/*
 * Builds a row of tabs, one for each crop ratio, and keeps one of them blue. A tab is an outline
 * in the shape of its ratio with a label beneath, over a transparent area that takes the touch.
 * The constructor fills tabs_ before it highlights, because highlight() works through that vector.
 * A tap highlights its tab first and then emits selected; the selection made at the start emits
 * nothing.
 */
#include "screens/wizard/ratio_tab_bar.h"

#include <cmath>

#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/fonts.h"
#include "frame/layout.h"
#include "widgets/panels/image_tile.h"

namespace zelvo {
namespace {

constexpr double tabWidth = 128;
constexpr double tabTop = 24;
constexpr double outlineDiagonal = 68;
constexpr double outlineBottom = 48;
constexpr double outlineStroke = 2;
constexpr double labelBottom = 82;
constexpr double labelSize = 24;
constexpr Color plainGrey = Color::grey(0.588);
constexpr Color selectedBlue{0.353, 0.588, 0.984};

}  // namespace

// The diagonal rises at atan(tangent), and the cosine and sine of that angle split it into width
// and height. For 3:4 the tangent is 1.333, so a diagonal of 68 gives 40.8 by 54.4.
Size getXYfromTGandH(double tangent, double diagonal) {
  const double angle = std::atan(tangent);
  return {std::cos(angle) * diagonal, std::sin(angle) * diagonal};
}

RatioTabBar::RatioTabBar(Stage& stage, const std::vector<CropRatio>& ratios) : Group(stage) {
  addBackdrop(*this, {.tile = panelTile}, {contentWidth, barHeight});
  for (const CropRatio& ratio : ratios) addTab(ratio);
  highlight(firstSelected);
  makeModal();
}

void RatioTabBar::addTab(const CropRatio& ratio) {
  const int position = static_cast<int>(tabs_.size()) + 1;
  auto& tab = add<Group>(Point{tabWidth * (position - 0.5), tabTop});
  tab.setId("ratio_" + std::to_string(position));
  // Moving up by tabTop undoes the offset of the tab's group, so the touch area covers the full
  // height of the bar.
  tab.add<Rectangle>({.size = {tabWidth, barHeight},
                      .at = {0, -tabTop},
                      .anchor = anchors::top,
                      .fill = colors::transparent});
  tabs_.push_back({tab.add<Rectangle>({.size = getXYfromTGandH(1 / ratio.value, outlineDiagonal),
                                       .at = {0, outlineBottom},
                                       .anchor = anchors::bottom,
                                       .fill = colors::transparent}),
                   tab.add<Text>({.text = ratio.label,
                                  .font = FONT8,
                                  .size = labelSize,
                                  .at = {0, labelBottom},
                                  .anchor = anchors::bottom})});
  tab.tapped.connect(tab, [this, position](const TapEvent&) {
    highlight(position);
    selected.emit(position);
    return true;
  });
}

void RatioTabBar::highlight(int position) {
  // Positions count from 1 and at() throws beyond the last tab, so a list that is not empty needs
  // at least firstSelected ratios.
  for (const Tab& tab : tabs_) {
    // The labels are small, and their outlines take the same colour.
    const Color color = legibleOn(&tab == &tabs_.at(position - 1) ? selectedBlue : plainGrey, panelTileColor,
                                  leastForSmallText);
    tab.outline.setStroke({outlineStroke, color});
    tab.label.setFill(color);
  }
}

}  // namespace zelvo
