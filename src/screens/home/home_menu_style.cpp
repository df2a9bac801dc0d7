/*
 * Computes where the slots of each home menu style stand and draws the bands behind them. The
 * styles table ties a menu type to its position function, its limits and, where it has one, its
 * backdrop function; homeMenuStyle() looks the row up. Slots count from 1, and positions are
 * centres. The backdrop functions use the same measures as the position functions, so a changed
 * pitch or bar height moves both.
 */
#include "screens/home/home_menu_style.h"

#include <algorithm>

#include "engine/group.h"
#include "engine/shapes.h"
#include "frame/metrics.h"
#include "screens/home/slot_style.h"

namespace zelvo {
namespace {

constexpr int gridColumns = 3;
constexpr Point gridFirst{112, 142};
constexpr Size gridPitch{208, 206};
constexpr int listRows = 7;
constexpr double listFirst = 60;
constexpr double listPitch = 110;
constexpr double tabBarHeight = 160;
constexpr double tabsBelowBarTop = 60;
constexpr double edgeLine = 2;
constexpr double panelTabWidth = 30;
constexpr Color listGapColor = Color::grey(1, 0.2);
constexpr Color tabBarLineColor = Color::grey255(180);

double barBottom(const Metrics& metrics) {
  return TOPNAVBAR + metrics.halfSafeAreaHeightFactor;
}

/// The tabs stand on the options panel's bar, which keeps clear of the system's own.
double tabBarTop(const Metrics& metrics) {
  return metrics.H - tabBarHeight - metrics.halfSafeAreaHeightFactor - metrics.androidBottomSoftNavBarHeight;
}

// Slots fill the rows from the left. Slot 5 has column 1 and row 1, so it stands at x 112 + 208 =
// 320 and at y 142 + 206 = 348 below the bar.
Point gridCenter(const Metrics& metrics, int slot) {
  const int column = (slot - 1) % gridColumns;
  const int row = (slot - 1) / gridColumns;
  return gridFirst + Point{gridPitch.width * column, barBottom(metrics) + gridPitch.height * row};
}

Point listCenter(const Metrics& metrics, int slot) {
  return {metrics.w, barBottom(metrics) + listFirst + listPitch * (slot - 1)};
}

// Subtracting 0.5 gives the middle of a tab: slot 1 is centred half a width from the left edge,
// slot 3 two and a half.
Point tabCenter(const Metrics& metrics, int slot) {
  return {tabButton.size.width * (slot - 0.5), tabBarTop(metrics) + tabsBelowBarTop};
}

// Unlike the grid and the list, the panel starts at the top of the screen, beside the bar and not
// under it.
Point leftPanelCenter(const Metrics& metrics, int slot) {
  const Size row = leftPanelButton.size;
  return {row.width / 2, metrics.halfSafeAreaHeightFactor + row.height * (slot - 0.5)};
}

void addListGaps(Group& parent, const Metrics& metrics, Color) {
  const Size gap{metrics.W, listPitch - listButton.size.height};
  for (int slot = 1; slot <= listRows; ++slot) {
    // Half a pitch above a row is the middle between it and the one before. Rows 1 and 2 stand 60
    // and 170 below the bar, so the band of row 2 is centred at 115. Nothing is drawn under the
    // last row.
    addBand(parent, Rect::centeredOn(listCenter(metrics, slot) - Point{0, listPitch / 2}, gap), listGapColor);
  }
}

void addTabBar(Group& parent, const Metrics& metrics, Color appColor) {
  const double top = tabBarTop(metrics);
  // The band runs to the bottom of the screen, so it also fills the space kept clear for the
  // system's bar. The line is added second, to lie on top of it.
  addBand(parent, {0, top, metrics.W, metrics.H - top}, appColor);
  addBand(parent, {0, top, metrics.W, edgeLine}, tabBarLineColor);
}

void addLeftPanel(Group& parent, const Metrics& metrics, Color appColor) {
  const double width = leftPanelButton.size.width;
  addBand(parent, {0, 0, width, metrics.H}, leftPanelColor(appColor));
  addBand(parent, {width, 0, edgeLine, metrics.H}, colors::white);
  addBand(parent, {width + edgeLine, 0, panelTabWidth, barBottom(metrics) - 1}, appColor);
}

// Rows are found by type, so their order is free, but a new MenuType needs a row here: the lookup
// dereferences its result unchecked.
constexpr HomeMenuStyle styles[] = {
    {.type = MenuType::Grid,
     .button = gridButton,
     .slotCount = 12,
     .textLimit = 12,
     .showsBackgroundPicture = true,
     .slotCenter = gridCenter},
    {.type = MenuType::List,
     .button = listButton,
     .slotCount = listRows,
     .textLimit = 24,
     .showsBackgroundPicture = true,
     .slotCenter = listCenter,
     .track = SlotTrack{.axis = &Point::y, .start = 40, .overrun = 110},
     .addBackdrop = addListGaps},
    {.type = MenuType::Tabs,
     .button = tabButton,
     .slotCount = 5,
     .textLimit = 8,
     .slotCenter = tabCenter,
     .track = SlotTrack{.axis = &Point::x, .start = -68, .overrun = 128},
     .addBackdrop = addTabBar},
    {.type = MenuType::LeftPanel,
     .button = leftPanelButton,
     .slotCount = 9,
     .textLimit = 20,
     .slotCenter = leftPanelCenter,
     .track = SlotTrack{.axis = &Point::y, .start = -10, .overrun = 70},
     .addBackdrop = addLeftPanel},
};

}  // namespace

const HomeMenuStyle& homeMenuStyle(MenuType type) {
  return *std::ranges::find(styles, type, &HomeMenuStyle::type);
}

void addBand(Group& parent, const Rect& box, Color color) {
  // A Rect is given by its corner, while the rectangle is placed by its centre.
  parent.add<Rectangle>({.size = box.size(), .at = box.center(), .fill = color});
}

}  // namespace zelvo
