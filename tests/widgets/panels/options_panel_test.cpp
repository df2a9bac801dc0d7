/*
 * Drives a panel that slides up from the bottom edge, by calls, taps, swipes and the back key. The
 * fixture's log gathers signals and callbacks in one list, so the tests check their order as well
 * as their number. Positions are compared with the panel's resting place, and waits fall inside
 * its animations to catch states that change at their end. Other cases cover disabled panels,
 * faded or missing buttons, panels with their own bar, and what remains of key handlers and
 * dimming after a panel goes.
 */
#include <gmock/gmock.h>

#include "frame/key_controller.h"
#include "frame/touch_overlay.h"
#include "support/frame_rig.h"
#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

// Each entry is an id and a label. The released signal carries the id, so tapping "No" logs
// "second".
const std::vector<PanelButton> threeButtons{{"first", "yes"}, {"second", "no"}, {"third", "done"}};

class OptionsPanel : public FrameRig {
 protected:
  OptionsPanelButtons& addPanel(OptionsPanelButtonsOptions options = {}) {
    // Replaces whatever buttons the caller put in the options.
    options.buttons = threeButtons;
    auto& panel = stage.add<OptionsPanelButtons>(frame, options);
    panel.clicked.connect(scope,
                          [this](bool isOpened) { log.push_back(isOpened ? "click open" : "click shut"); });
    panel.closed.connect(scope, [this] { log.push_back("closed"); });
    panel.released.connect(scope, [this](const std::string& id) { log.push_back(id); });
    return panel;
  }
  static double topOf(const OptionsPanelView& panel) { return panel.view().localToContent({}).y; }

  std::vector<std::string> log;
};

TEST_F(OptionsPanel, BouncesOpenAndSlidesShutInItsOwnTime) {
  auto& panel = addPanel();
  EXPECT_EQ(driver.expect("#panel").top(), 1280 - 44 - 30);
  const double rest = topOf(panel);
  EXPECT_FALSE(panel.close());
  EXPECT_TRUE(panel.open([&] { log.push_back("opened"); }));
  // Opening overshoots by 30 units, then settles 335 above rest. Until it ends, open() and close()
  // both return false and isOpened() stays false.
  driver.wait(304ms);
  EXPECT_NEAR(topOf(panel), rest - 335 - 30, 5);
  EXPECT_FALSE(panel.open());
  EXPECT_FALSE(panel.close());
  EXPECT_FALSE(panel.isOpened());
  driver.wait(150ms);
  EXPECT_EQ(topOf(panel), rest - 335);
  EXPECT_FALSE(panel.open());

  EXPECT_TRUE(panel.close([&] { log.push_back("done"); }));
  // Closing is still under way at 450 ms and done by 490 ms. The panel counts as open until then.
  driver.wait(450ms);
  EXPECT_TRUE(panel.isOpened());
  driver.wait(40ms);
  EXPECT_EQ(topOf(panel), rest);
  // The callback given to close() runs before the closed signal.
  EXPECT_THAT(log, ElementsAre("opened", "done", "closed"));

  // With this set, closing ends within 255 ms, where it took over 450 ms above.
  panel.setWebViewOn(true);
  panel.open();
  driver.settle();
  panel.close();
  driver.wait(255ms);
  EXPECT_FALSE(panel.isOpened());
}

TEST_F(OptionsPanel, FollowsTapsAndSwipesAndShieldsTheScreenOnlyWhileOpen) {
  // Added before the panel, the overlay logs "screen" for a touch that the panel lets through.
  stage.add<TouchOverlay>(frame, {.onRelease = [&] { log.push_back("screen"); }});
  auto& panel = addPanel();
  const Point outside{320, 300};
  driver.drag("#panel", outside);
  driver.drag(Point{320, 600}, outside);
  driver.tap(Point{5, 1100});
  EXPECT_TRUE(panel.isOpened());
  // The first tap outside shuts the panel and stops there. The second finds it shut and reaches
  // the overlay.
  driver.tap(outside);
  driver.tap(outside);
  driver.tap("#panel");
  driver.tap("No");
  driver.settle();
  EXPECT_THAT(log, ElementsAre("click shut", "click open", "click open", "closed", "screen", "click shut",
                               "second", "closed"));
}

TEST_F(OptionsPanel, OnlyReportsWhileDisabled) {
  auto& panel = addPanel();
  panel.disable();
  driver.tap("#panel");
  // Disabling stops touches from moving the panel, but a call still opens it. Taps on a button or
  // outside are reported and leave it open, so no "closed" is logged.
  EXPECT_TRUE(panel.open());
  driver.tap("#first");
  driver.tap("#panel_outside");
  driver.settle();
  EXPECT_TRUE(panel.isOpened());
  EXPECT_THAT(log, ElementsAre("click shut", "first", "click open"));
}

TEST_F(OptionsPanel, MayStayOpenAfterAChoice) {
  auto& panel = addPanel({.preventAutoClose = true});
  // Buttons are numbered from 1, so this renames "No". Its id remains "second", as the log shows.
  panel.updateLabels({{2, "Never"}});
  panel.open();
  driver.tap("Never");
  driver.expect("Yes");
  EXPECT_TRUE(panel.isOpened());

  panel.fade([&] { log.push_back("faded"); });
  // The buttons don't vanish together: at 650 ms the chosen one is gone while "Done" can still be
  // seen. The callback waits for the end.
  driver.wait(650ms);
  EXPECT_FALSE(driver.sees("Never"));
  EXPECT_TRUE(driver.sees("Done"));
  driver.settle();
  EXPECT_THAT(log, ElementsAre("second", "faded"));
  panel.show();
  driver.expect("Never");
}

TEST_F(OptionsPanel, IsLowerWithoutItsLastButton) {
  auto& panel = addPanel({.style = PanelStyle::Hidden});
  // Leaving out the third button lowers the panel by 351 - 238 = 113. The pass that shows it comes
  // last because the colour check after the loop needs it on screen.
  for (const auto& [shown, height] : {std::pair{false, 238}, {true, 351}}) {
    panel.reset();
    panel.setEnable(3, shown);
    panel.open();
    driver.settle();
    EXPECT_EQ(topOf(panel), 1280 - height);
    EXPECT_EQ(driver.sees("#third"), shown);
  }
  EXPECT_EQ(toHex(colorAt({60, driver.expect("#third").center().y})), "FF4007");
}

TEST_F(OptionsPanel, ABarOfItsOwnShowsAtTheVeryEdgeOfAHiddenPanel) {
  auto& panel =
      stage.add<OptionsPanelView>(frame, {.style = PanelStyle::Hidden,
                                          .bar = PanelBar{.width = 200, .barHeight = 60, .arrow = ""},
                                          .height = 300});
  // The bar is centred on the 640 wide screen, (640 - 200) / 2 = 220, and its top is at 1280 - 60
  // = 1220.
  EXPECT_EQ(driver.expect("#panel"), (Rect{220, 1220, 200, 60}));
  driver.tap("#panel");
  driver.settle();
  EXPECT_EQ(topOf(panel), 1280 - 300);
}

TEST_F(OptionsPanel, LeavesNothingBehindHoweverItGoes) {
  // Back logs "closed", and the button logs "first" and then "closed". reset() and remove() log
  // nothing, which gives the three entries expected at the end.
  const std::function<void(OptionsPanelView&)> ways[] = {
      [&](auto&) { driver.back(); },
      [&](auto&) { driver.tap("#first"); },
      [&](auto& panel) { panel.reset(); },
      [&](auto& panel) { panel.remove(); },
  };
  const Color undimmed = colorAt({320, 50});
  for (const auto& leave : ways) {
    auto& panel = addPanel({.dimsTopBar = true});
    // Weak, because some of these ways may destroy the panel, and it may be removed below only if
    // it still exists.
    const Weak<Node> stillThere = panel;
    panel.open();
    // Short enough that the panel is left while it is still opening, with its key handler and
    // dimming already in place.
    driver.wait(100ms);
    EXPECT_EQ(frame.keyController.depth(), 1);
    EXPECT_NE(colorAt({320, 50}), undimmed);
    leave(panel);
    driver.settle();
    EXPECT_EQ(frame.keyController.depth(), 0);
    EXPECT_FALSE(frame.keyController.isInAction());
    EXPECT_EQ(colorAt({320, 50}), undimmed);
    if (stillThere) stillThere->remove();
  }
  EXPECT_THAT(log, ElementsAre("closed", "first", "closed"));
}

TEST_F(OptionsPanel, StillHearsTheBackKeyAfterAPressWhileItOpens) {
  auto& panel = addPanel();
  panel.open();
  driver.wait(300ms);
  // This press comes while the panel is opening. Together with the next one it must give exactly
  // one "closed".
  phone.platform().pressBack();
  driver.back();
  driver.settle();
  EXPECT_THAT(log, ElementsAre("closed"));
}

using OptionsPanelOnEachDevice = FrameRigOnEachDevice;

TEST_P(OptionsPanelOnEachDevice, ShowsItsButtonsWholeAndNoGapBelowItself) {
  for (const auto style : {PanelStyle::Default, PanelStyle::Hidden}) {
    auto& panel = stage.add<OptionsPanelButtons>(frame, {.buttons = threeButtons, .style = style});
    panel.open();
    // About the height of the overshoot, when the panel stands some 30 units above its final place
    // and a gap could show under it. The pixel 2 units above the screen's bottom must have the
    // panel's colour.
    driver.wait(310ms);
    EXPECT_EQ(toHex(colorAt({5, frame.metrics.H - 2})), "E6EBF0");
    driver.settle();
    EXPECT_LT(panel.button(3).contentBounds().bottom(), frame.metrics.H - 20);
    shot("panel_" + GetParam() + (style == PanelStyle::Hidden ? "_barless" : ""));
    panel.remove();
  }
}

INSTANTIATE_TEST_SUITE_P(, OptionsPanelOnEachDevice, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
