/*
 * Checks where the words of a coach mark stand in relation to the spot they explain. A table of
 * layouts is run through the placement, and each result must keep the general rules before its
 * side, backing, scale and hint are compared. The other tests cover how a drawer or panel narrows
 * the area, and when the designed position may be used as it is.
 */
#include "frame/coach_mark_layout.h"

#include <gtest/gtest.h>

#include "frame/rows_beneath.h"

namespace zelvo {
namespace {

/// Between the bars of a phone's screen.
const Rect area{0, 130, 640, 960};
const Size words{560, 260};
// Leaving out the hint saves 40 in height, which can spare the words from being shrunk.
const Size withoutHint{560, 220};

enum class Side { Below, Above };

struct Case {
  const char* what;
  CoachMarkLayout layout;
  Side side;
  // The defaults describe words with all the room they need, so a case names only what differs.
  bool backed = false;
  double scale = 1;
  bool hintShows = true;
};

CoachMarkLayout over(Rect spot, std::vector<Rect> rows = {}, bool belowFirst = true, Rect within = area,
                     std::vector<Rect> pictures = {}) {
  return {.spot = spot,
          .words = words,
          .withoutHint = withoutHint,
          .rows = std::move(rows),
          .pictures = std::move(pictures),
          .area = within,
          .belowFirst = belowFirst};
}

// What every placement keeps to: within the area and clear of the spot; over no row unless on a backing,
// which covers each row it reaches whole and keeps clear of the spot's rim.
void expectSound(const CoachMarkLayout& layout, const WordsPlacement& placement) {
  EXPECT_TRUE(layout.area.contains(placement.box, 0.01));
  EXPECT_TRUE(placement.box.intersected(layout.spot).isEmpty());
  EXPECT_NEAR(placement.box.center().x, layout.area.center().x, 0.01) << "the words sit off the middle";
  if (!placement.backing) {
    // A row that holds the whole box doesn't count as lying under it, or the case of the ground
    // they stand on would fail here.
    EXPECT_FALSE(liesOverARow(placement.box, layout.rows));
    return;
  }
  const Rect& backing = *placement.backing;
  EXPECT_TRUE(backing.contains(placement.box, 0.01));
  EXPECT_TRUE(backing.intersected(layout.spot).isEmpty());
  for (const Rect& row : layout.rows) {
    const Rect shared = row.intersected(backing);
    // An overlap of one unit or less is taken for touching edges, not for a covered row.
    if (shared.width > 1 && shared.height > 1) {
      EXPECT_TRUE(backing.contains(row, 0.01)) << "a row is cut";
    }
  }
}

TEST(CoachMarkLayout, WordsGoBesideTheSpotAndCoverRowsWholeOrNone) {
  // Leaves 170 above it and 690 below it within the area, so words 260 high fit whole only below.
  const Rect spot{2, 300, 636, 100};
  const Rect field{20, 430, 600, 60};
  const Rect inset = area.grown(-10);
  // Two cases by their numbers: a spot from 340 to 840 leaves 210 above and 250 below, so the
  // words go below at full size but lose the hint, needing 220 instead of 260. Where the area ends
  // at 500 and the spot at 300, passing the row would leave 145, so they cover it and shrink to
  // 196 of the 200 there.
  const Case cases[] = {
      {"nothing beneath: next to the spot", over(spot), Side::Below},
      {"the design has them above", over({2, 600, 636, 100}, {}, false), Side::Above},
      {"above is too short for them whole", over(spot, {}, false), Side::Below},
      {"a row below is covered whole", over(spot, {field}), Side::Below, true},
      {"a row wider than the area is passed", over(spot, {{0, 430, 640, 60}}, true, inset), Side::Below},
      // An app row's ends and its divider would show beside a backing narrower than the row.
      {"rows whose cover would leave the area are passed",
       over(spot, {{0, 420, 640, 40}, {0, 470, 640, 40}}, true, inset), Side::Below},
      {"a row that holds them is the ground they stand on", over(spot, {{0, 130, 640, 960}}), Side::Below},
      {"a row that would bring the backing near the rim is passed", over(spot, {{20, 405, 600, 50}}),
       Side::Below},
      {"where passing a row near the rim leaves them too small, they cover it after all",
       over({2, 200, 636, 100}, {{20, 305, 600, 50}}, true, {0, 130, 640, 370}), Side::Below, true,
       196.0 / 220, false},
      // A drawing too large to be a row, as of a phone, would show through the words' letters.
      {"over a picture they get a backing", over(spot, {}, true, area, {{100, 380, 440, 600}}), Side::Below,
       true},
      {"no room below", over({2, 700, 636, 300}), Side::Above},
      {"little room on either side", over({2, 340, 636, 500}), Side::Below, false, 1, false},
  };
  for (const auto& [what, layout, side, backed, scale, hintShows] : cases) {
    SCOPED_TRACE(what);
    const WordsPlacement placement = placeBeside(layout);
    expectSound(layout, placement);
    // The box is already known to be clear of the spot, so its top edge alone tells the side.
    EXPECT_EQ(placement.box.top() >= layout.spot.bottom() ? Side::Below : Side::Above, side);
    EXPECT_EQ(placement.backing.has_value(), backed);
    EXPECT_EQ(placement.hintShows, hintShows);
    EXPECT_NEAR(placement.scale, scale, 0.01);
  }
}

TEST(CoachMarkLayout, WordsKeepToTheDrawerThatHoldsTheirSpot) {
  const Rect row{4, 540, 536, 99};
  // What the drawer has pushed aside still shows at the screen's edge.
  const Rect pushedAside{542, 0, 98, 1136};
  const Rect narrow{0, 130, 542, 960};
  // An edge at 542 that runs the full height narrows the area in the same way whether it belongs
  // to the panel beside the spot or, as in the next check, to the drawer that holds it.
  EXPECT_EQ(areaAround(row, {pushedAside}, area), narrow);
  EXPECT_EQ(areaAround(row, {{0, 0, 542, 1136}}, area), narrow);
  EXPECT_EQ(areaAround(row, {{542, 0, 98, 200}}, area), area) << "a short panel beside the spot";
  EXPECT_EQ(areaAround(row, {{0, 500, 560, 200}}, area), area) << "a card that holds the spot";
  EXPECT_EQ(areaAround(row, {}, area), area);
  // A record's panel, which its spot overhangs: the spot is cut larger than the button in the panel.
  EXPECT_EQ(areaAround({52, 1000, 588, 140}, {{70, 0, 570, 1136}}, area), (Rect{70, 130, 570, 960}));

  // Below the row 451 is left, so height is no constraint: only the width of 542 for words of 560
  // shrinks them, to about 0.97.
  const CoachMarkLayout layout = over(row, {}, true, narrow);
  const WordsPlacement placement = placeBeside(layout);
  expectSound(layout, placement);
  EXPECT_NEAR(placement.scale, narrow.width / words.width, 0.01) << "they shrink to the drawer's width";
}

TEST(CoachMarkLayout, WordsStandWhereTheDesignPutsThemOnlyNearTheirSpotAndOverNothing) {
  const Rect spot{2, 300, 636, 100};
  const Rect label{200, 420, 240, 70};
  const Rect message{30, 500, 580, 120};
  // Works on a copy, so the shared label and message stay as they are for the other cases.
  const auto down = [](Rect box, double by) {
    box.y += by;
    return box;
  };
  // Hides the outer Case within this test, as the outcome here is a plain yes or no.
  struct Case {
    const char* what;
    Rect label;
    Rect message;
    Beneath beneath;
    bool fits;
  };
  // The label starts 20 below the spot. The row level with it ends at 120, well short of the
  // label's left edge at 200, and still rules the place out, as does the thin row in the gap from
  // 405 to 415. Moved down by 520, the message would end at 1140, beyond the area's 1090.
  const Case cases[] = {
      {"clear and near", label, message, {}, true},
      {"far from the spot", down(label, 200), down(message, 200), {}, false},
      {"into the spot", down(label, -60), message, {}, false},
      {"off the area", label, down(message, 520), {}, false},
      {"over a row", label, message, {.rows = {{40, 560, 200, 40}}}, false},
      {"level with a row", label, message, {.rows = {{20, 430, 100, 40}}}, false},
      {"a row between the word and its spot", label, message, {.rows = {{20, 405, 600, 10}}}, false},
      {"over a picture", label, message, {.pictures = {{0, 480, 640, 300}}}, false},
      {"on a row that holds them", label, message, {.rows = {{0, 130, 640, 960}}}, true},
  };
  for (const auto& [what, label, message, beneath, fits] : cases) {
    EXPECT_EQ(fitsAsDesigned(label, message, spot, beneath, area), fits) << what;
  }
}

}  // namespace
}  // namespace zelvo
