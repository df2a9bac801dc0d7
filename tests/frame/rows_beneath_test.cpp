#include "frame/rows_beneath.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

const Rect area{0, 0, 640, 1136};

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
