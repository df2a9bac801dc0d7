/*
 * Drives a table view with drags, taps, wheel turns and direct scrolling, and checks where its
 * content rests, which rows exist and what it reports. The fixture fills a table with rows 100
 * high, counts their renders and notes each row event as a phase and a row number. Rows count from
 * 1, and the content position falls below 0 as the table scrolls towards its end.
 */
#include "engine/table_view.h"

#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "support/rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

class Table : public Rig {
 protected:
  /// Rows 100 high in a view of 500; with `groupSize`, every so many rows begin with a category.
  TableView& makeTable(int rows, TableViewOptions options = {}, int groupSize = 0) {
    // Replaces just the frame, so paddings and friction that a test passes in are kept.
    options.scroll.frame = {0, 0, 640, 500};
    options.onRowRender = [this](TableRow&) { ++rendered; };
    auto& table = stage.add<TableView>(std::move(options));
    for (int i = 0; i < rows; ++i) {
      // The size is tested first, as a remainder by 0 is undefined. With 10, the categories are
      // rows 1, 11 and 21.
      table.insertRow({.height = 100, .isCategory = groupSize > 0 && i % groupSize == 0});
    }
    table.rowTouched.connect(
        scope, [this](const RowEvent& event) { touches.emplace_back(event.phase, event.row.index()); });
    return table;
  }

  int rendered = 0;
  std::vector<std::pair<RowPhase, int>> touches;
};

TEST_F(Table, DrawsOnlyTheRowsInView) {
  auto& table = makeTable(2000);
  // Five rows fill the 500, which leaves one to spare. The jump to the end may render six more,
  // but not the rows it passes.
  EXPECT_LE(rendered, 6);
  table.scrollToIndex(2000, 0ms);
  EXPECT_LE(rendered, 12);
  EXPECT_EQ(table.row(1), nullptr);
  EXPECT_EQ(table.row(2000)->contentBounds().bottom(), 500);
  table.deleteRow(1);
  // The last row is now 1999, and the content has moved along so that no gap opens beneath it.
  EXPECT_EQ(table.row(1999)->contentBounds().bottom(), 500);
}

TEST_F(Table, AFlickGlidesOnAndAPullBouncesBack) {
  auto& table = makeTable(100);
  driver.drag(Point{300, 100}, Point{300, 400});
  // Pulled past its start, the content follows at about half the finger's 300.
  EXPECT_NEAR(table.contentPosition(), 150, 15);
  driver.settle();
  EXPECT_EQ(table.contentPosition(), 0);

  driver.drag(Point{300, 400}, Point{300, 200}, 100ms);
  // Within its range the content follows the finger one to one; the quick release then carries it
  // at least 600 further.
  EXPECT_EQ(table.contentPosition(), -200);
  driver.settle();
  const double rest = table.contentPosition();
  EXPECT_LT(rest, -800);

  driver.scroll(Point{300, 200}, 1);
  EXPECT_GT(table.contentPosition(), rest);
  EXPECT_THAT(touches, testing::Not(testing::Contains(testing::Key(RowPhase::Release))));
}

TEST_F(Table, TheWheelStopsAtAModalLayer) {
  auto& table = makeTable(100);
  stage.add<Rectangle>({.size = {2000, 2000}}).makeModal();
  driver.scroll(Point{300, 200}, -1);
  EXPECT_EQ(table.contentPosition(), 0);
}

TEST_F(Table, ReportsPressesReleasesAndSwipes) {
  auto& table = makeTable(100);
  driver.tap(Point{300, 150});
  driver.drag(Point{500, 250}, Point{300, 260}, 100ms);
  driver.drag(Point{300, 50}, Point{500, 50}, 100ms);
  EXPECT_EQ(table.contentPosition(), 0);
  driver.drag(Point{300, 350}, Point{300, 250}, 400ms, 200ms);
  using enum RowPhase;
  // Rows are found from where a touch begins: y 150 is row 2, 250 is row 3, 50 is row 1. The last
  // drag presses row 4 and then scrolls, so the press is cancelled, not released.
  EXPECT_THAT(touches, ElementsAre(std::pair(Press, 2), std::pair(Release, 2), std::pair(SwipeLeft, 3),
                                   std::pair(SwipeRight, 1), std::pair(Press, 4), std::pair(Cancelled, 4)));
}

TEST_F(Table, ACategoryRowStaysPinnedUntilTheNextPushesItOut) {
  auto& table = makeTable(30, {}, 10);
  table.scrollTo(-450, 0ms);
  EXPECT_EQ(table.row(1)->contentBounds().y, 0);
  // Unpinned, the row here would be 6, as 450 + 70 = 520; the pinned row lies over it and answers.
  EXPECT_EQ(table.rowAt({300, 70})->index(), 1);
  table.scrollTo(-930, 0ms);
  // Row 11 begins at 1000 - 930 = 70, and row 1 is 100 high, so it is pushed up by 30.
  EXPECT_EQ(table.row(1)->contentBounds().y, -30);
  table.scrollTo(-1200, 0ms);
  EXPECT_EQ(table.row(1), nullptr);
  EXPECT_EQ(table.row(11)->contentBounds().y, 0);
}

TEST_F(Table, APickerRestsWithARowOnItsLineAndReportsOnlyTaps) {
  auto& table =
      makeTable(10, {.scroll = {.startPadding = 200, .endPadding = 200, .friction = 0.92}, .isPicker = true});
  int stops = 0;
  table.stopped.connect(scope, [&] { ++stops; });
  driver.drag(Point{300, 400}, Point{300, 170}, 2s);
  driver.settle();
  EXPECT_EQ(table.rowOnLine(), 3);
  // The drag of 230 ends nearest to a whole row at -200. Row 3 then spans 200 to 300, around the
  // middle of the view, and y 350 falls in row 4.
  EXPECT_EQ(table.contentPosition(), -200);
  EXPECT_EQ(stops, 1);
  driver.tap(Point{300, 350});
  EXPECT_THAT(touches, ElementsAre(std::pair(RowPhase::Tap, 4)));
}

}  // namespace
}  // namespace zelvo
