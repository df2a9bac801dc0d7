/*
 * Holds the four button styles as constant tables, each with a pointer to a function that works
 * out its paints from the app's colour. The tables themselves contain no app colour, so one table
 * serves whatever colour is passed in when the paints are needed. The two row styles also point to
 * a trim with their chevron and separator; the other two leave that pointer null.
 */
#include "screens/home/slot_style.h"

#include "frame/fonts.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

constexpr Color overColor = Color::grey(0.588);

constexpr SlotRowTrim listTrim{.chevron = "assets/images/chevron.png",
                               .chevronAlpha = 0.3,
                               .separatorInset = 0,
                               .separatorAlpha = 37 / 255.0};
constexpr SlotRowTrim leftPanelTrim{.chevron = "assets/images/chevronWhite.png",
                                    .chevronAlpha = 1,
                                    .separatorInset = 30,
                                    .separatorAlpha = 50 / 255.0};

// Only glyph and label are given, so the background stays transparent and the backdrop keeps its
// default white, against which readableOnWhite picks the glyph's colour.
SlotColors gridColors(Color app) {
  return {{readableOnWhite(app), colors::black}, {overColor, colors::black}};
}

// The third paint is a translucent background: a row is white at 0.6, and turns to a light grey at
// 0.4 when pressed.
SlotColors listColors(Color app) {
  return {{readableOnWhite(app), colors::black, Color::grey(1, 0.6)},
          {colors::black, colors::black, Color::grey(0.855, 0.4)}};
}

// The last value is the backdrop. Tabs lie on the app's colour itself, so their ink is chosen
// against that and not against white.
SlotColors tabColors(Color app) {
  return {{inkOn(app), inkOn(app)}, {overColor, overColor}, app};
}

// The ink is measured against the darkened panel colour, which can call for another ink than the
// app's colour would.
SlotColors leftPanelColors(Color app) {
  const Color ink = inkOn(leftPanelColor(app));
  return {{ink, ink}, {overColor, ink, lightenColor(app, 0.2)}, leftPanelColor(app)};
}

}  // namespace

// The header's extern declaration gives these constants external linkage; without it, a constexpr
// at namespace scope would be local to this file. The label may be 196 wide on a button of 150, so
// it can reach 23 past either side.
constexpr SlotStyle gridButton{.size = {150, 150},
                               .glyphSize = 88,
                               .glyphAt = {75, 54},
                               .labelFont = FONT1,
                               .labelSize = 25,
                               .labelAt = {75, 109},
                               .labelAnchor = anchors::top,
                               .labelWidth = 196,
                               .crossAt = {112.5, 37.5},
                               .youTubeLogoSize = 94,
                               .colors = gridColors};

constexpr SlotStyle listButton{.size = {contentWidth, 100},
                               .glyphSize = 42,
                               .glyphAt = {51, 50},
                               .labelFont = "HelveticaNeue-Bold",
                               .labelSize = 32,
                               .labelAt = {103, 50},
                               .labelAnchor = anchors::left,
                               .labelWidth = 440,
                               .youTubeLogoSize = 48,
                               .colors = listColors,
                               .row = &listTrim};

constexpr SlotStyle tabButton{.size = {128, 128},
                              .glyphSize = 44,
                              .glyphAt = {64, 48},
                              .labelFont = FONT1,
                              .labelSize = 19,
                              .labelAt = {64, 105},
                              .labelAnchor = anchors::bottom,
                              .labelWidth = 120,
                              .crossAt = {89, 28},
                              .youTubeLogoSize = 50,
                              .colors = tabColors,
                              .isTab = true};

// A label starts at 75 and is at most 330 wide, so it ends by 405.
constexpr SlotStyle leftPanelButton{.size = {contentWidth - 140, 90},
                                    .glyphSize = 40,
                                    .glyphAt = {35, 45},
                                    .labelFont = FONT1,
                                    .labelSize = 32,
                                    .labelAt = {75, 45},
                                    .labelAnchor = anchors::left,
                                    .labelWidth = 330,
                                    .youTubeLogoSize = 46,
                                    .colors = leftPanelColors,
                                    .row = &leftPanelTrim};

}  // namespace zelvo
