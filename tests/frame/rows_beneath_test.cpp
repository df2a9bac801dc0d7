#include "frame/rows_beneath.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

const Rect area{0, 0, 640, 1136};

using RowsBeneathAScene = FrameRig;

TEST_F(RowsBeneathAScene, AreTheTextsAndSmallFiguresThatShowLessThoseCoveredSinceAndWhatLiesOver) {
  const auto box = [](const Node& node) { return node.contentBounds(); };
  Group& page = stage.add<Group>();
  // Too large to be a row: the page's own background.
  page.add<Rectangle>({.size = {640, 1136}, .at = {320, 568}, .fill = colors::white});
  const Text& title = page.add<Text>({.text = "Title", .at = {320, 100}, .fill = colors::black});
  const Text& covered = page.add<Text>({.text = "Covered", .at = {320, 300}, .fill = colors::black});
  const Text& halfCovered = page.add<Text>({.text = "Half covered", .at = {320, 500}, .fill = colors::black});
  const auto& line = page.add<Rectangle>({.size = {600, 1}, .at = {320, 600}, .fill = colors::black});
  page.add<Rectangle>({.size = {600, 40}, .at = {320, 700}, .fill = colors::transparent});
  // An opaque panel hides what lies wholly beneath it; a faint one hides nothing.
  const auto& panel = page.add<Rectangle>({.size = {640, 150}, .at = {320, 300}, .fill = colors::black});
  page.add<Rectangle>({.size = {640, 150}, .at = {320, 100}, .fill = colors::black.withAlpha(0.5)});
  page.add<Rectangle>({.size = {640, 60}, .at = {320, 470}, .fill = colors::black});
  const auto& picture = page.add<Rectangle>(
      {.size = {400, 600}, .at = {320, 700}, .fill = colors::transparent, .stroke = {2, colors::black}});
  // As the screen that a drawer pushes aside shows at its edge.
  const auto& strip = page.add<Rectangle>({.size = {40, 1136}, .at = {620, 568}, .fill = colors::black});
  Group& over = stage.add<Group>();
  over.add<Text>({.text = "The mark's own words", .at = {320, 800}});

  const Beneath beneath = whatLiesBeneath(over);
  const std::vector<Rect>& rows = beneath.rows;
  // Too large for a row, and too small for the page's backdrop.
  ASSERT_EQ(beneath.pictures.size(), 1);
  EXPECT_TRUE(beneath.pictures[0].contains(box(picture), 0.01));
  // Opaque, too large to be a row, narrower than the screen.
  ASSERT_EQ(beneath.panels.size(), 1);
  EXPECT_TRUE(beneath.panels[0].contains(box(strip), 0.01));
  const auto has = [&](const Rect& row) {
    return std::ranges::any_of(
        rows, [&](const Rect& found) { return found.contains(row, 0.01) && row.contains(found, 0.01); });
  };
  EXPECT_TRUE(has(box(title)));
  EXPECT_FALSE(has(box(covered)));
  EXPECT_TRUE(has(box(panel)));
  EXPECT_TRUE(has(box(halfCovered)));
  EXPECT_TRUE(has(box(line)));
  // And the faint panel and the one over half a text: but for the page, what paints and isn't covered.
  EXPECT_EQ(rows.size(), 6);

  // A box cut by the line lies over it; one that only touches a row doesn't.
  const Rect lineBox = box(line);
  EXPECT_TRUE(liesOverARow({100, lineBox.y - 20, 100, 40}, rows));
  EXPECT_FALSE(liesOverARow({0, 620, 640, 40}, rows));
  const auto held = holdingWholeRows({100, lineBox.y - 20, 100, 40}, rows, area);
  ASSERT_TRUE(held.has_value());
  EXPECT_TRUE(held->contains(lineBox));
}

// A union's right or bottom edge is a sum, and for boxes like these it rounds to just short of the row that
// was taken in, so a growing that asks again whether the row is held whole never ends.
TEST(RowsBeneath, GrowingEndsWhenAUnionRoundsShortOfTheRowItTookIn) {
  struct Case {
    Rect box;
    Rect row;
  };
  const Case cases[] = {
      {{69.2, 20, 88, 40}, {134.5, 10, 62.9, 20}},
      {{20, 69.2, 40, 88}, {10, 134.5, 20, 62.9}},
      {{552.5806442082519, 134.21634504379315, 77.410554328916547, 187.63530046078279},
       {519.58167755198815, 281.30703525277846, 78.48962316894571, 195.43735454897842}},
      {{0.1, 0.2, 10.3, 10.7}, {5.3, 5.9, 20.1, 30.3}},
  };
  for (const auto& [box, row] : cases) {
    const auto grown = holdingWholeRows(box, {row}, area);
    ASSERT_TRUE(grown.has_value());
    EXPECT_TRUE(grown->contains(row, 0.01));
    EXPECT_TRUE(grown->contains(box));
    EXPECT_EQ(holdingWholeRows(*grown, {row}, area), grown);
  }
}

TEST(RowsBeneath, AGrowingTakesInARowThatItsGrowthReaches) {
  // The second row lies clear of the box, and only the first one's height brings the box to it.
  const std::vector<Rect> rows{{10, 40, 100, 60}, {5, 90.5, 50.25, 20.125}};
  const auto grown = holdingWholeRows({20, 20, 30, 30}, rows, area);
  ASSERT_TRUE(grown.has_value());
  EXPECT_EQ(*grown, (Rect{5, 20, 105, 90.625}));
}

TEST(RowsBeneath, NoBoxIfHoldingTheRowsLeavesTheAreaOrCoversWhatMustStayClear) {
  const std::vector<Rect> rows{{0, 100, 640, 80}};
  EXPECT_FALSE(holdingWholeRows({20, 90, 100, 30}, rows, {10, 0, 620, 1136}));
  EXPECT_FALSE(holdingWholeRows({20, 90, 100, 30}, rows, area, {300, 150, 20, 20}));
  EXPECT_TRUE(holdingWholeRows({20, 90, 100, 30}, rows, area, {300, 200, 20, 20}));
}

}  // namespace
}  // namespace zelvo
