/*
 * Touches a pull-to-synchronise table, a row of cell buttons and a picture list as a finger would,
 * and checks their signals, positions and colours between one touch and the next. PullToSync gives
 * each of its tests one table, one finger and one count of synchronisations; the other tests build
 * their widget on the bare rig. Time passes through the driver's wait and settle, so where an
 * expectation stands among those calls matters as much as its value.
 */
#include "engine/text.h"
#include "frame/fonts.h"
#include "frame/translations.h"
#include "support/frame_rig.h"
#include "widgets/tables/picker_with_images.h"
#include "widgets/tables/table_cell_buttons_area.h"
#include "widgets/tables/table_view_with_refresh.h"

namespace zelvo {
namespace {

using Events = std::vector<std::string>;

class PullToSync : public FrameRig {
 protected:
  PullToSync() {
    table.insertRow({.height = 200, .color = colors::white});
    table.synchronizing.connect(scope, [this] { ++syncs; });
  }

  // Steers by feedback: the finger goes 2 units down while the content is short of the position
  // and 2 up while it is past it, until both are exactly equal, so the position must be one that
  // such steps can hit. The finger stays where it ends, and the next pull starts from there.
  void pullTo(double position) {
    while (table.contentPosition() != position) {
      finger.y += table.contentPosition() < position ? 2 : -2;
      driver.touchMove(finger);
      ASSERT_TRUE(finger.y > 0 && finger.y < 1280);
    }
    driver.wait(400ms);
  }
  void pullAndRelease(double position) {
    driver.touchDown(finger);
    pullTo(position);
    driver.touchUp(finger);
    driver.settle();
  }

  TableViewWithRefresh& table =
      stage.add<TableViewWithRefresh>(frame, {.scroll = {.frame = {0, 100, 640, 900}}});
  Point finger{320, 280};
  int syncs = 0;
};

TEST_F(PullToSync, AFullPullSynchronisesAndHoldsTheListOpenUntilDone) {
  int letGo = 0;
  table.rowLetGo.connect(scope, [&](TableRow&) { ++letGo; });
  // One unit past the 140 at which the test below finds the pull no longer armed, so the two tests
  // bracket the threshold between them.
  pullAndRelease(141);
  EXPECT_EQ(syncs, 1);
  EXPECT_EQ(letGo, 1);
  EXPECT_EQ(table.contentPosition(), 136);
  driver.expect("Synchronizing…");
  shot("sync_running");

  pullAndRelease(200);
  EXPECT_EQ(syncs, 1) << "one synchronisation at a time";

  int closed = 0;
  table.done([&] { ++closed; });
  driver.wait(180ms);
  EXPECT_EQ(closed, 0);
  driver.settle();
  EXPECT_EQ(table.contentPosition(), 0);
  // The list is closed by now, and the callback comes at once: nothing settles before the count is
  // read.
  table.done([&] { ++closed; });
  EXPECT_EQ(closed, 2);
}

TEST_F(PullToSync, APullThatIsTakenBackDoesNothing) {
  frame.translations.useLanguage(Language::German);
  driver.touchDown(finger);
  pullTo(160);
  EXPECT_TRUE(driver.sees("Zum Synchronisieren loslassen"));
  shot("sync_armed");
  pullTo(140);
  EXPECT_TRUE(driver.sees("Zum Synchronisieren ziehen"));
  shot("sync_idle");
  driver.touchUp(finger);
  driver.settle();
  EXPECT_EQ(syncs, 0);
  EXPECT_EQ(table.contentPosition(), 0);
}

TEST_F(PullToSync, AnEmptyTableCanBePulledToo) {
  table.deleteAllRows();
  pullAndRelease(200);
  EXPECT_EQ(syncs, 1);
}

using TableWidgets = FrameRig;

TEST_F(TableWidgets, ALinkingButtonSlidesItsGroupIn) {
  std::vector<Point> releases;
  const CellButton share{"share", "\uE839", FONT6, [&](Point at) { releases.push_back(at); }};
  const CellButton more{.id = "more", .defaultLook = "\uE833", .font = FONT6, .linkToButtonsGroup = "rest"};
  const CellButton picture{.id = "picture", .defaultLook = "assets/images/pull2Sync.png"};
  auto& area = stage.add<TableCellButtonsArea>(
      frame, {.width = 480,
              .rowHeight = 200,
              .bgColor = Color::rgb255(19, 143, 237),
              .buttonGroups = {{"default", {share, more}}, {"rest", {picture}}}});
  driver.touchDown({100, 80});
  EXPECT_EQ(area.getButton(1).fill(), Color::grey255(190));
  shot("cell_buttons");
  driver.touchUp({100, 80});
  EXPECT_EQ(releases, (std::vector<Point>{{100, 80}}));

  driver.tap("#more");
  // Alone in its group, the picture fills the row of 480 by 200, which puts its centre at 240,
  // 100.
  EXPECT_EQ(driver.expect("#picture").center(), (Point{240, 100}));
  EXPECT_FALSE(driver.sees("#share"));
}

TEST_F(TableWidgets, APressedPictureRowIsUndimmedAndThenSubmitted) {
  std::vector<PictureRow> rows;
  for (const std::string id : {"business", "sport", "food", "travel", "news", "events"}) {
    rows.push_back({id, "assets/images/Picker/Categories/" + id + ".png", id});
  }
  auto& list = stage.add<PickerWithImages>(frame, {.rows = rows, .left = 70, .width = 570, .height = 700});
  Events events;
  list.selected.connect(scope, [&](const PictureRow& row) { events.push_back("selected " + row.id); });
  list.submitted.connect(scope, [&](const PictureRow& row) { events.push_back("submitted " + row.id); });
  list.setSelectedId("sport");
  // Sport is the second row and rows are 200 high, so it comes to the top at -200. Food then
  // covers 200 to 400, which is why the samples at 20 and 220 fall in one row each.
  EXPECT_EQ(list.contentPosition(), -200);
  const Color sportLit = colorAt({90, 20});
  const Color foodDimmed = colorAt({90, 220});
  shot("picture_list");

  driver.touchDown({300, 300});
  driver.wait(200ms);
  EXPECT_EQ(events, Events{"selected food"});
  EXPECT_NEAR(colorAt({90, 20}).green, sportLit.green / 2, 0.01);
  EXPECT_NEAR(colorAt({90, 220}).red, foodDimmed.red * 2, 0.02);
  driver.touchUp({300, 300});
  EXPECT_EQ(events, (Events{"selected food", "submitted food"}));

  // The tap has selected food already, so the list stays put; bringing food to the top, as was
  // done for sport, would take it to -400.
  list.setSelectedId("food");
  EXPECT_EQ(list.contentPosition(), -200);
}

}  // namespace
}  // namespace zelvo
