/*
 * Drives the wizard bar, the apps-list bar and the step dots inside a test frame. Input arrives as
 * taps, holds, the back key or signals emitted on the frame, and the bars answer through callbacks
 * that write their names into a shared log. Comparing that log at the end of a test checks the
 * order and the number of answers at once. The dots have no callbacks, so they are read back from
 * pixels.
 */
#include <gmock/gmock.h>

#include "frame/key_controller.h"
#include "frame/texts.h"
#include "frame/translations.h"
#include "support/frame_rig.h"
#include "widgets/bars/apps_list_nav_bar.h"
#include "widgets/bars/plain_bars.h"
#include "widgets/bars/status_bar.h"
#include "widgets/bars/wizard_nav_bar.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

class Bars : public FrameRig {
 protected:
  // The name is captured by value, so the callback stays valid after the caller's string is gone.
  Callback logging(const std::string& name) {
    return [this, name] {
      log.push_back(name);
      frame.keyController.resetKeyAction();
    };
  }
  KSWizardNavBar& addWizardBar() {
    auto& titles = stage.add<Group>();
    navBarText(titles, {.text = "  Icon and background"});
    auto& bar = stage.add<KSWizardNavBar>(frame, {.backListener = logging("back"),
                                                  .nextListener = logging("next"),
                                                  .titleGroup = titles,
                                                  .onBackLongTouch = logging("hold")});
    bar.setY(STATUSBARH);
    return bar;
  }

  std::vector<std::string> log;
};

TEST_F(Bars, NextShowsWhileTheStepIsComplete) {
  auto& bar = addWizardBar();
  driver.expectNo("Next");
  frame.navBarNext.emit(NavBarState::Ready);
  // Repeating Ready must change nothing: the button stays up and one tap still logs one "next".
  frame.navBarNext.emit(NavBarState::Ready);
  driver.tap("Next");
  frame.navBarNext.emit(NavBarState::Done);
  driver.expectNo("Next");
  frame.navBarNext.emit(NavBarState::Ready);
  driver.tap("#next");
  // The last "back" in the log comes from this signal, not from a touch.
  frame.navBarPressed.emit(NavBarPress::Back);
  EXPECT_THAT(log, ElementsAre("next", "next", "back"));

  bar.remove();
  // A connection left behind would let a later emit call into a bar that no longer exists.
  EXPECT_FALSE(frame.navBarNext.hasListeners());
}

TEST_F(Bars, NextKeepsItsStateThroughAChangeOfLanguage) {
  auto& bar = addWizardBar();
  // The language changes while Next is hidden, so the bar has to hold the new label ready without
  // showing the button.
  frame.translations.useLanguage(Language::German);
  bar.updateTranslations();
  driver.expectNo("Weiter");
  frame.navBarNext.emit(NavBarState::Ready);
  driver.expect("Weiter");

  frame.translations.useLanguage(Language::Spanish);
  bar.updateTranslations();
  driver.tap("Siguiente");
  EXPECT_FALSE(driver.sees("Weiter"));
  EXPECT_THAT(log, ElementsAre("next"));
  shot("wizard_bar");
}

TEST_F(Bars, BackAnswersATapAHoldAndTheKeyWhileEnabled) {
  auto& bar = addWizardBar();
  bar.registerAndroidBack();
  // The second registration must not stack: one unRegisterAndroidBack() below has to bring the
  // depth to 0.
  bar.registerAndroidBack();
  // The disabled pass comes first and must log nothing. All three entries belong to the enabled
  // pass: tap, hold, key. The hold must not count as a tap as well.
  for (const bool enabled : {false, true}) {
    bar.setBackEnabled(enabled);
    driver.tap("#back");
    driver.hold("#back", 1100ms);
    driver.back();
  }
  EXPECT_THAT(log, ElementsAre("back", "hold", "back"));

  bar.unRegisterAndroidBack();
  EXPECT_EQ(frame.keyController.depth(), 0);
  // Registered again so that remove() has an entry of its own to clear.
  bar.registerAndroidBack();
  bar.remove();
  EXPECT_EQ(frame.keyController.depth(), 0);
}

TEST_F(Bars, TheAppsListBarOffersCreateAndMenu) {
  stage.add<KSAppsListNavBar>(frame, {.onCreate = logging("create"), .onMenu = logging("menu")})
      .setTitle("Apps");
  stage.add<KWOOptionsBar>({.shadow = true}).setY(200);
  EXPECT_EQ(driver.expect("#create"), (Rect{560, 0, 80, 80}));
  driver.tap("#create");
  driver.tap("#menu");
  EXPECT_THAT(log, ElementsAre("create", "menu"));
  shot("apps_list_bar");
}

TEST_F(Bars, TheDotsFillUpToTheStep) {
  auto& dots = stage.add<KSStatusBar>(frame, std::vector<std::string>{"info", "color", "icon", "menu"});
  const auto filled = [&] {
    std::string marks;
    // Samples one pixel per dot, 15 apart, giving a string such as "**oo" when the first two are
    // white.
    for (const double x : {51, 66, 81, 96}) marks += colorAt({x, 26}) == colors::white ? '*' : 'o';
    return marks;
  };
  EXPECT_EQ(filled(), "oooo");
  dots.setPhase("menu");
  // Stepping back from the fourth phase to the second has to empty the later dots again.
  dots.setPhase("color");
  EXPECT_EQ(filled(), "**oo");
  // A phase that is not in the list leaves the dots as they were.
  dots.setPhase("apps_list");
  EXPECT_EQ(filled(), "**oo");
  shot("dots");
  dots.disableAll();
  EXPECT_EQ(filled(), "oooo");

  // Its label sits after the last dot and never says anything.
  dots.setText("Step 2 of 4");
  driver.wait(100ms);
  EXPECT_EQ(dots.label().text(), "");
  EXPECT_EQ(dots.label().alpha(), 1);
  EXPECT_EQ(dots.label().localToContent({}).x, 45 + 4 * 15);
}

}  // namespace
}  // namespace zelvo
