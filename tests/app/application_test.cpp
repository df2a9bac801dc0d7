/*
 * Starts whole applications on the test rig's engine and checks what they set up, what they leave
 * behind and what they print. Settings passed to one Application are stored and found by the next,
 * while anything on screen must go when its Application is destroyed. The choice of system bars is
 * checked on its own, from device profiles alone.
 */
#include "app/application.h"

#include "app/system_interface.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/loading_gear.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "support/rig.h"

namespace zelvo {
namespace {

using StartUp = Rig;

TEST_F(StartUp, TheAppCanBeStoppedMidwayAndStartedAgain) {
  {
    const Application first(engine, {}, {.language = Language::German, .tutorialOff = true});
    EXPECT_EQ(surroundings.systemBars, SystemBars::Immersive);
    EXPECT_TRUE(surroundings.mixesAudio);
    // The gear and the alert are left open on purpose, so that the end of this block has to clear
    // them away.
    showLoadingGear(first.frame(), first.frame());
    first.frame().showTranslatedAlert("exit_an_app");
    driver.expect("Zelvo beenden?");
  }
  // Gets no settings of its own: German and the switched-off tutorial must come from what the
  // first one stored.
  const Application second(engine, {});
  driver.settle();
  EXPECT_FALSE(driver.sees("#loadingGear") || driver.sees("Zelvo beenden?"));
  EXPECT_EQ(second.frame().translations.lg(), Language::German);
  EXPECT_FALSE(second.frame().tutorial.isOn());
}

TEST_F(StartUp, DiagnosticsArePrintedOnlyWhenDebugging) {
  for (const bool debug : {false, true}) {
    const Application application(engine, {.debug = debug});
    testing::internal::CaptureStderr();
    application.frame().trans("no_such_key");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), debug ? "No text for en: labels/no_such_key\n" : "");
  }
}

TEST(SystemBars, AreImmersiveFromAndroidFourPointFour) {
  using enum SystemBars;
  // The parts of a release compare as numbers; as text, "10" would sort before "4.4". An unknown
  // release counts as an old one.
  const std::pair<const char*, SystemBars> cases[] = {
      {"4.3", LowProfile}, {"4.4.2", Immersive}, {"10", Immersive}, {"", LowProfile}};
  for (const auto& [release, bars] : cases) {
    EXPECT_EQ(systemBarsFor({.platformVersion = release}), bars) << release;
  }
  EXPECT_EQ(systemBarsFor(deviceProfile("iphone")), Hidden);
}

class StartUpOnASimulator : public Rig {
 protected:
  StartUpOnASimulator()
      : Rig({.model = "Android", .environment = "simulator", .screenPixels = {640, 1136}}) {}
};

TEST_F(StartUpOnASimulator, ADeveloperGetsABackButton) {
  const Application application(engine, {.debug = true}, {.language = Language::English});
  bool wentBack = false;
  driver.settle();
  application.frame().keyController.setBack(scope, [&] { wentBack = true; });
  driver.tap("#debugBack");
  shot("debug-back");
  EXPECT_TRUE(wentBack);
}

}  // namespace
}  // namespace zelvo
