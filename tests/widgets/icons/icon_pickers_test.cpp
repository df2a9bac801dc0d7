/*
 * Exercises two glyph pickers, a grid and a sliding strip, by tapping, dragging and setting icons,
 * then comparing what they report with the same icon list the fixture builds. Cells are found by
 * walking the stage's node tree, so the tests see both which cells are highlighted and how many
 * exist. Picks arrive through signals tied to the fixture's scope.
 */
#include "frame/fonts.h"
#include "support/frame_rig.h"
#include "support/offscreen.h"
#include "widgets/icons/icon_cell.h"
#include "widgets/icons/icon_scroll_view.h"
#include "widgets/icons/icon_selector.h"

namespace zelvo {
namespace {

// Walks the tree depth first and stops at a cell, so nothing inside a cell is searched. A node
// that is neither a cell nor a group ends its branch.
void collectCells(const Node& node, std::vector<const IconCell*>& cells) {
  if (const auto* cell = dynamic_cast<const IconCell*>(&node)) return cells.push_back(cell);
  if (!node.asGroup()) return;
  for (const auto& child : node.asGroup()->children()) collectCells(*child, cells);
}

class IconPickers : public FrameRig {
 protected:
  std::vector<const IconCell*> cells() const {
    std::vector<const IconCell*> found;
    collectCells(stage, found);
    return found;
  }
  std::vector<int> highlighted() const {
    std::vector<int> indices;
    for (const IconCell* cell : cells()) {
      if (cell->isSelected()) indices.push_back(cell->index());
    }
    return indices;
  }
  IconSelector& addGrid() {
    return stage.add<IconSelector>(
        frame, {.height = 360, .background = {.tile = "assets/images/SplashScreenPanelTile.png"}});
  }

  // Indices here and in IconCell count from 0 while the node names count from 1: "#icon_10" is
  // icons[9], and highlighted() gives 9 for it.
  const IconsList icons{stage.typesetter(), activeFonts()};
};

TEST_F(IconPickers, ATapHighlightsOneGlyphAndReportsIt) {
  auto& grid = addGrid();
  std::vector<IconData> picked;
  grid.picked.connect(scope, [&](const IconData& icon) { picked.push_back(icon); });
  driver.tap("#icon_2");
  driver.tap("#icon_10");
  shot("icon_grid");

  EXPECT_EQ(picked, (std::vector{icons[1], icons[9]}));
  EXPECT_EQ(grid.getIcon(), icons[9]);
  EXPECT_EQ(highlighted(), std::vector{9});

  driver.drag("#icon_24", "#icon_3");
  EXPECT_EQ(picked.size(), 2) << "scrolling picks nothing";
}

TEST_F(IconPickers, EveryGlyphOfTheGridStandsOutFromThePanel) {
  addGrid();
  driver.settle();
  const Color panel = colorAt(driver.expect("#icon_1").at(anchors::bottomRight) - Point{2, 2});
  for (const char* cell : {"#icon_1", "#icon_2", "#icon_7"}) {
    EXPECT_GE(strongestContrast(stage.capture(driver.expect(cell)), panel), leastForMarks) << cell;
  }
}

TEST_F(IconPickers, TheGridScrollsToAGlyphAndMakesOnlyTheCellsInView) {
  auto& grid = addGrid();
  ASSERT_GT(icons.size(), 400);
  // The same glyph under another font still highlights cell 300, so the cell is matched by glyph
  // value, yet getIcon() must hand back the font it was given.
  const IconData inAnotherFont{icons[300].value, FONT6};
  grid.setIcon(inAnotherFont);
  EXPECT_NEAR(driver.expect("#icon_301").center().y, 302, 0.01);
  EXPECT_EQ(highlighted(), std::vector{300});
  EXPECT_EQ(grid.getIcon(), inAnotherFont);
  EXPECT_LE(cells().size(), 42);

  // An icon that is not in the list clears the selection and brings the first cell back into view.
  grid.setIcon(IconData{"x"});
  driver.expect("#icon_1");
  EXPECT_FALSE(grid.getIcon());
  EXPECT_TRUE(highlighted().empty());
}

TEST_F(IconPickers, TheStripSelectsWhatPassesItsMiddle) {
  auto& strip = stage.add<IconScrollView>({.height = 110, .startY = 20});
  strip.setFillColor(splashRGBColors);
  std::vector<IconData> passed;
  driver.settle();
  // Connected after the strip has settled, so that passed holds just what show() and the tap
  // cause.
  strip.selected.connect(scope, [&](const IconData& icon) { passed.push_back(icon); });
  strip.show();
  driver.tap("#icon_3");

  const Rect middle = driver.expect("#icon_3");
  shot("icon_strip");
  EXPECT_NEAR(middle.center().x, 320, 0.01);
  EXPECT_NEAR(middle.width, 90 * 1.5, 0.01);
  // Showing moves the strip down by its own height: 20 + 110 = 130.
  EXPECT_EQ(strip.y(), 130);
  // Going from the first icon to the third reports the ones on the way too.
  EXPECT_EQ(passed, (std::vector{icons[0], icons[1], icons[2]}));
  EXPECT_LE(cells().size(), 10);

  strip.hide();
  driver.settle();
  // Hiding puts the strip back on the first icon without a signal, so passed keeps its three
  // entries.
  EXPECT_EQ(strip.getIcon(), icons[0]);
  EXPECT_EQ(strip.y(), 20);
  EXPECT_EQ(passed.size(), 3);
}

}  // namespace
}  // namespace zelvo
