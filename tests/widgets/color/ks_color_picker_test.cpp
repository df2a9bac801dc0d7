/*
 * Exercises a colour wheel that pages through swatches, shows the chosen colour in its centre and
 * can ask for a colour by its digits. Choices arrive through the colorPicked signal and collect in
 * one list, while pixels sampled relative to the wheel show what is painted. Showing and hiding
 * are animated, so tests either settle first or wait for set times to look at a state halfway.
 */
#include "widgets/color/ks_color_picker.h"

#include "support/frame_rig.h"

namespace zelvo {
namespace {

using Mode = KSColorPicker::Mode;
using Colors = std::vector<std::string>;

Colors twoPages() {
  Colors palette;
  for (int entry = 0; entry < 24; ++entry) {
    // Gives 24 distinct colours, twelve to a page. Red falls by 20 within a page and green tells
    // the pages apart: entry 13 has red 230, green 170 and blue 130.
    palette.push_back("#" + toHex(Color::rgb255(250 - 20 * (entry % 12), entry < 12 ? 40 : 170, 10 * entry)));
  }
  return palette;
}

class ColorWheel : public FrameRig {
 protected:
  ColorWheel() {
    wheel.colorPicked.connect(scope, [this](const std::string& color) { picked.push_back(color); });
  }

  std::string shownAt(Point fromCenter) const { return "#" + toHex(colorAt(wheel.position() + fromCenter)); }

  static constexpr Point firstSwatch{0, -200};
  // Twelve swatches stand 30 degrees apart, so the fourth is a quarter turn clockwise from the
  // top.
  static constexpr Point fourthSwatch{200, 0};
  // Must stay above wheel: members are initialised in order of declaration, and the wheel's
  // options read the palette.
  const Colors palette = twoPages();
  Colors picked;
  std::vector<KSColorPickerOptions::DigitsHandler> questions;
  KSColorPicker& wheel = stage.add<KSColorPicker>(
      frame, {.palette = palette, .askForColor = [this](auto answer) { questions.push_back(answer); }});
};

TEST_F(ColorWheel, SwatchesRunClockwiseFromTheTopAndATapChoosesOne) {
  driver.tap(wheel.position() + firstSwatch);
  EXPECT_TRUE(picked.empty()) << "hidden swatches can't be tapped";
  wheel.showColors();
  driver.tap(wheel.position() + fourthSwatch);
  // Swatch ids count from 1, so this one is palette[11].
  driver.tap("#swatch_12");
  driver.settle();
  shot("color_wheel");

  EXPECT_EQ(picked, (Colors{palette[3], palette[11]}));
  EXPECT_EQ(shownAt(firstSwatch), palette[0]);
  EXPECT_EQ(shownAt({}), palette[11]);
}

TEST_F(ColorWheel, ASavedColourBringsItsPageIfItHasOne) {
  wheel.applySavedColor(palette[11], Mode::Icons);
  EXPECT_EQ(wheel.selectedIndex(), 1);
  wheel.applySavedColor(palette[12], Mode::Icons);
  // This colour is on neither page: the wheel stays on page 2 but still reports it.
  wheel.applySavedColor("#12ab34", Mode::Bar);
  EXPECT_EQ(wheel.selectedIndex(), 2);
  EXPECT_EQ(picked, (Colors{palette[11], palette[12], "#12ab34"}));

  wheel.showColors();
  driver.settle();
  shot("color_wheel_bar");
  // In Bar mode the centre itself is white and the colour shows 104 below it.
  EXPECT_EQ(shownAt({}), "#FFFFFF");
  EXPECT_EQ(shownAt({0, 104}), "#12AB34");
}

TEST_F(ColorWheel, ANewPageIsPaintedOnlyOnceTheOldOneHasGone) {
  const std::string empty = shownAt(firstSwatch);
  wheel.showColors();
  driver.settle();
  wheel.setSelectedIndex(2);
  bool shown = false;
  wheel.showColors([&] { shown = true; });
  // The old page has to go first. At 1100 ms the place is bare, at 2000 ms the new swatch is
  // painted, and the callback follows by 2100 ms.
  driver.wait(1100ms);
  EXPECT_EQ(shownAt(firstSwatch), empty);
  driver.wait(900ms);
  EXPECT_EQ(shownAt(firstSwatch), palette[12]);
  EXPECT_FALSE(shown);
  driver.wait(100ms);
  EXPECT_TRUE(shown);
}

TEST_F(ColorWheel, HidingCutsAShowShort) {
  const std::string empty = shownAt(fourthSwatch);
  bool hidden = false;
  // Hiding interrupts this show, so its callback must not run.
  wheel.showColors([] { ADD_FAILURE(); });
  driver.wait(100ms);
  wheel.hideColors([&] { hidden = true; });
  driver.wait(2s);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(shownAt(fourthSwatch), empty);
  EXPECT_FALSE(loop.timeToNextTick());
}

TEST_F(ColorWheel, OnlyADoubleTapOnTheCentreAsksForDigits) {
  // The second tap completes a pair and asks. The third has to begin a new pair instead of joining
  // the second.
  for (const std::size_t asked : {0, 1, 1}) {
    driver.touchDown(wheel.position());
    driver.touchUp(wheel.position());
    ASSERT_EQ(questions.size(), asked);
  }
  // No answer picks nothing, digits come back with "#" in front, and an answer given after the
  // wheel's removal is ignored.
  questions[0](std::nullopt);
  questions[0]("ab12cd");
  wheel.remove();
  questions[0]("000000");
  EXPECT_EQ(picked, Colors{"#ab12cd"});
}

TEST_F(ColorWheel, TheCentreButtonCanBeSwitchedOff) {
  int releases = 0;
  wheel.overButtonReleased.connect(scope, [&] { ++releases; });
  driver.tap("#color_center");
  wheel.setOverButtonEnabled(false);
  driver.tap("#color_center");
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace zelvo
