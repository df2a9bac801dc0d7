/*
 * Tests a wheel of rows on its own and then inside a sheet that reports the chosen values and
 * removes itself. Rows and columns count from 1 throughout. The sheet tests log two signals, one
 * as closing starts and one when it is done, so a test can act between them. Ending the owner
 * scope stands for the owner going away.
 */
#include <gmock/gmock.h>

#include "support/frame_rig.h"
#include "widgets/panels/options_panel_picker.h"
#include "widgets/panels/picker_wheel.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> labels;
  for (int number = 1; number <= count; ++number) labels.push_back(stem + std::to_string(number));
  return labels;
}

class Wheel : public FrameRig {
 protected:
  // The height at which the selected row's centre comes to rest.
  static constexpr Point line{320, 222};

  PickerWheel& addWheel(std::vector<std::string> labels, int startIndex) {
    return stage.add<PickerWheel>(
        {.columns = {{.labels = std::move(labels), .startIndex = startIndex}}, .timerDelay = 5s});
  }
};

TEST_F(Wheel, ComesToRestWithTheSelectedRowOnTheLine) {
  auto& wheel = addWheel(numbered("row ", 500), 3);
  int completions = 0;
  wheel.scrollCompleted.connect(scope, [&](int) { ++completions; });
  EXPECT_THAT(wheel.getValues(), ElementsAre(WheelValue{3, "row 3"}));

  driver.drag(Point{320, 400}, Point{320, 70}, 100ms);
  driver.settle();
  const WheelValue value = wheel.getValues().front();
  EXPECT_GT(value.index, 7);
  EXPECT_NEAR(driver.expect(value.value).center().y, line.y, 0.01);
  EXPECT_EQ(completions, 1);

  // Scrolling by call doesn't raise scrollCompleted, so the count stays at 1.
  wheel.scrollByColumn(1, 499);
  EXPECT_EQ(completions, 1);
  // From row 499 this drag would run past the end, and the wheel must stop on row 500.
  driver.drag(Point{320, 400}, Point{320, 20});
  EXPECT_NEAR(driver.expect("row 500").center().y, line.y, 0.01);
  EXPECT_THAT(wheel.getValues(), ElementsAre(WheelValue{500, "row 500"}));
}

TEST_F(Wheel, SelectsATappedRowAfterReportingIt) {
  auto& wheel = addWheel(numbered("row ", 9), 3);
  std::vector<int> seen;
  wheel.rowTapped.connect(scope, [&](int column, int row) {
    // Reads the wheel inside the handler: the tap on row 5 is reported while row 3 is still
    // selected.
    seen = {column, row, wheel.getValues()[0].index};
  });
  int timers = 0;
  wheel.timerCompleted.connect(scope, [&] { ++timers; });
  driver.wait(4s);
  driver.tap("row 5");
  EXPECT_THAT(seen, ElementsAre(1, 5, 3));
  EXPECT_EQ(wheel.getValues()[0].index, 5);
  // More than 8 seconds have passed since the start, yet the 5 second timer hasn't fired, because
  // the tap started it anew. Two more seconds bring it to its end, once.
  driver.wait(4s);
  EXPECT_EQ(timers, 0);
  driver.wait(2s);
  EXPECT_EQ(timers, 1);
}

TEST_F(Wheel, KeepsTheWholeLabelAsTheValueOfARowThatIsCut) {
  auto labels = numbered("row ", 30);
  labels[0] = "x";
  // The label grows to 301 characters, too long to be drawn whole. "é" takes two bytes in UTF-8,
  // so a cut by bytes could split one.
  for (int count = 0; count < 300; ++count) labels[0] += "é";
  auto& wheel = addWheel(labels, 1);
  // Takes row 1 far from the line and back beside it, so that it can be tapped.
  wheel.scrollByColumn(1, 30);
  wheel.scrollByColumn(1, 2);
  driver.tap("xééééé");
  EXPECT_EQ(wheel.getValues()[0].value, labels[0]);
}

class PickerSheet : public FrameRig {
 protected:
  static constexpr Point outside{320, 200};

  // Gives a weak reference because the sheet removes itself after closing, and the tests check
  // that it is gone.
  Weak<Node> show(const PickerSheetOptions& options) {
    auto& sheet = KWOOptionsPanelPicker::show(frame, owner, options);
    sheet.closing.connect(scope, [this](const WheelValues& values) { record("closing", values); });
    sheet.valueChanged.connect(scope, [this](const WheelValues& values) { record("chosen", values); });
    return sheet;
  }
  void record(std::string line, const WheelValues& values) {
    for (const WheelValue& value : values) line += " " + value.value;
    log.push_back(line);
  }

  /// Five past five in the afternoon.
  static ColumnData timeColumns() {
    const WheelColumn minutes{.labels = numbered("m", 60), .startIndex = 5};
    const WheelColumn clock{.labels = {"AM", "PM", "24H"}, .startIndex = 2};
    // The first set reads h5 m5 PM. The second, for 24 hours, gets its hour from a function when
    // it is needed and reads h17.
    return {{{.labels = numbered("h", 12), .startIndex = 5}, minutes, clock},
            {{.labels = numbered("h", 24), .getStartIndex = [] { return 17; }}, minutes, clock}};
  }

  Scope owner;
  std::vector<std::string> log;
};

TEST_F(PickerSheet, ClosesOnceOnATapOutsideAndThenRemovesItself) {
  // With no pickerIndex the sheet starts on the middle row: r5 of nine here, and r2 of four in a
  // later test.
  const auto sheet = show({.rows = numbered("r", 9)});
  const auto tapNow = [&] {
    driver.touchDown(outside);
    driver.touchUp(outside);
  };
  // This tap comes before the sheet has settled, and it must not close it.
  tapNow();
  driver.settle();
  shot("picker_rows");
  EXPECT_THAT(log, ElementsAre());
  tapNow();
  driver.wait(450ms);
  // A tap during the closing slide must not report a second time.
  tapNow();
  EXPECT_THAT(log, ElementsAre("closing r5"));
  // "chosen" follows "closing" after more than 450 ms, when the slide has ended, and the sheet is
  // gone by then.
  driver.wait(70ms);
  EXPECT_THAT(log, ElementsAre("closing r5", "chosen r5"));
  EXPECT_FALSE(sheet);
}

TEST_F(PickerSheet, ClosesOnATapOnTheSelectedRowOnly) {
  show({.rows = numbered("r", 9), .pickerIndex = 3, .usedForLanguage = true});
  // The first tap on r2 moves the selection from r3. The second finds r2 selected and closes the
  // sheet.
  driver.tap("r2");
  driver.settle();
  EXPECT_THAT(log, ElementsAre());
  driver.tap("r2");
  driver.settle();
  EXPECT_THAT(log, ElementsAre("closing r2", "chosen r2"));
}

TEST_F(PickerSheet, GoesSilentlyWithItsOwner) {
  const auto sheet = show({.rows = numbered("r", 4)});
  driver.tap(outside);
  // Ends the owner between the two signals: the sheet goes and "chosen" never comes.
  owner.end();
  driver.settle();
  EXPECT_FALSE(sheet);
  EXPECT_THAT(log, ElementsAre("closing r2"));
}

TEST_F(PickerSheet, SwapsBetweenTheTwoClocks) {
  show({.columnData = timeColumns()});
  driver.tap("24H");
  driver.expect("h17");
  shot("picker_time");
  driver.tap(outside);
  // The 24 hour wheel reports hour and minute without the clock label, unlike the 12 hour one
  // below.
  EXPECT_EQ(log.back(), "closing h17 m5");
  driver.settle();

  show({.columnData = timeColumns()});
  driver.tap("24H");
  driver.tap("AM");
  driver.tap(outside);
  EXPECT_EQ(log.back(), "closing h5 m5 AM");
}

TEST_F(PickerSheet, KeepsItsOneWheelWithoutTimeColumns) {
  show({.columnData = {.columns = timeColumns().columns}});
  // With one set of columns there is nothing to swap to, so "24H" is an ordinary row and is
  // reported as a value.
  driver.tap("24H");
  driver.tap(outside);
  EXPECT_THAT(log, ElementsAre("closing h5 m5 24H"));
}

}  // namespace
}  // namespace zelvo
