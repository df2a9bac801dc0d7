/*
 * Opens an app's drawer from the list and follows its rows to the wizard's steps, the screen
 * editor, publishing, previewing and the services page. The common thread is the back key:
 * whatever opens on the way adds to frame.keyController, and back at the list its depth must be 0
 * again, which expectAppsListAtRest checks. What has to outlast the visit is read from the saved
 * manifest, and what leaves the app from surroundings.
 */
#include <gmock/gmock.h>

#include "builder_rig.h"
#include "screens/stack/wizard_steps.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AppDrawer : public BuilderRig {
 protected:
  // The number of links decides how much the app contains: with 0 it counts as empty and can be
  // neither previewed nor published.
  App& openDrawer(int links = 1) {
    App& app = createApp("Bakery", links);
    showBuilder();
    driver.tap("Bakery");
    driver.expect("#drawer");
    return app;
  }
};

TEST_F(AppDrawer, EveryWayBackToTheAppsListFreesTheBackKey) {
  openDrawer();
  driver.tap(Point{600, 700});
  expectAppsListAtRest();

  driver.tap("Bakery");
  driver.back();
  expectAppsListAtRest();

  for (const WizardStep& step : wizardParameters) {
    SCOPED_TRACE(step.id);
    driver.tap("Bakery");
    tapLabel(step.title);
    driver.expectNo("#drawer");
    // The first entry must lead straight to the list, as nothing is pressed between its tap and
    // the check at rest. From the others the way back goes through the drawer, and an odd number
    // of presses leaves it open.
    if (&step != &wizardParameters.front()) {
      // The key opens the drawer, closes it and opens it again.
      for (int press = 0; press < 3; ++press) driver.back();
      driver.expect("#drawer");
      shot(std::string("drawer_over_") + step.id);
      tapLabel("apps_list");
    }
    expectAppsListAtRest();
  }

  driver.tap("Bakery");
  tapLabel("screens_&_actions");
  driver.expect("#home_screen");
  driver.back();
  driver.expectNo("#home_screen");
  driver.back();
  tapLabel("apps_list");
  expectAppsListAtRest();
}

TEST_F(AppDrawer, NoWordEverStandsBesideTheProgressDots) {
  const auto wordsBesideTheDots = [&] {
    std::vector<std::string> words;
    for (const ScreenItem& item : driver.items()) {
      // Counts a text as beside the dots when its top lies in the upper half of the status bar.
      // Collecting the words, instead of just counting them, makes a failure name them.
      if (!item.text.empty() && item.bounds.top() < STATUSBARH / 2) words.push_back(item.text);
    }
    return words;
  };
  showBuilder();
  driver.tap("#create");
  driver.expect("#back");
  EXPECT_THAT(wordsBesideTheDots(), ElementsAre());
  driver.back();
  expectAppsListAtRest();

  openDrawer();
  tapLabel("color_scheme");
  driver.expectNo("#drawer");
  EXPECT_THAT(wordsBesideTheDots(), ElementsAre());
  driver.tap("#back");
  tapLabel("apps_list");
  EXPECT_THAT(wordsBesideTheDots(), ElementsAre());
}

TEST_F(AppDrawer, ReturnsFromTheScreenEditorAddNothingToTheBackKey) {
  openDrawer();
  tapLabel("screens_&_actions");
  driver.expect("#home_screen");
  // Measured on the home screen before the visits. If each return left one handler behind, the
  // depth would be one too high after the first visit and two after the second.
  const std::size_t depth = frame.keyController.depth();
  for (int visit = 0; visit < 2; ++visit) {
    driver.tap("#slot_2");
    driver.expectNo("#home_screen");
    driver.back();
    driver.expect("#home_screen");
    EXPECT_EQ(frame.keyController.depth(), depth);
  }

  driver.tap("#home_options");
  tapLabel("publish");
  driver.tap("#published_close");
  expectAppsListAtRest();
  driver.expect("Bakery");
}

TEST_F(AppDrawer, ANewAppHasNoneAndLeavesNothingBehind) {
  registerUser();
  showBuilder(BuilderEntry::Register);
  driver.expect("#back");
  driver.back();
  // Too early: the list is still sliding in.
  driver.wait(850ms);
  driver.touchDown({600, 80});
  driver.touchUp({600, 80});
  expectAppsListAtRest();
  EXPECT_TRUE(apps.empty());
}

TEST_F(AppDrawer, LeavingAStepThroughItKeepsTheChanges) {
  const App& app = openDrawer();
  tapLabel("color_scheme");
  driver.expectNo("#drawer");
  // Set in memory only, without Next, so the colour can be in the file read below only if leaving
  // through the drawer wrote it.
  document.getManifest().setAppColor(Color::hex(0x66B032));
  driver.tap("#back");
  tapLabel("apps_list");
  expectAppsListAtRest();
  EXPECT_EQ(Manifest::load(app.getFolder() / Manifest::fileName)->appColor(), Color::hex(0x66B032));
}

TEST_F(AppDrawer, PublishesAndThenOffersToViewAndUpdate) {
  const App& app = openDrawer();
  driver.expect(frame.trans("offline"));
  tapLabel("publish");
  driver.tap("#published_close");
  expectAppsListAtRest();
  driver.expect("#views");

  driver.tap("Bakery");
  driver.expect(frame.trans("update"));
  // The status is small, on the drawer's dark header.
  const Rect status = driver.expect(frame.trans("published"));
  // Sampled 6 to the right of the status at its middle height, where the header shows without any
  // letters.
  const Color header = colorAt({status.right() + 6, status.center().y});
  EXPECT_GE(strongestContrast(stage.capture(status), header), leastForSmallText);
  tapLabel("view_app");
  EXPECT_THAT(surroundings.openedUrls, ElementsAre(app.getAppUrl()));
  tapLabel("share_now");
  EXPECT_THAT(surroundings.shared.back().message, HasSubstr(*app.getAppUrl()));
}

TEST_F(AppDrawer, AnEmptyAppIsNeitherPreviewedNorPublished) {
  const App& app = openDrawer(0);
  for (const char* row : {"preview", "publish"}) {
    tapLabel(row);
    tapLabel("ok");
    driver.settle();
    // Both must be false: no preview on screen and no published app. Settling first gives a
    // preview that was opened wrongly the time to appear.
    EXPECT_FALSE(driver.sees("#preview") || app.isPublished()) << row;
  }
}

TEST_F(AppDrawer, AcceptingTabsInAPreviewStoresThemAndGoesOn) {
  const App& app = openDrawer(3);
  tapLabel("preview");
  tapLabel("yes");
  driver.expect("#preview_page");
  // Read while the preview is still open, so the accepted menu type is stored at once and not on
  // the way back.
  EXPECT_EQ(Manifest::load(app.getFolder() / Manifest::fileName)->menuType(), MenuType::Tabs);
  driver.back();
  tapLabel("later");
  driver.back();
  expectAppsListAtRest();
}

TEST_F(AppDrawer, TheServicesPageShowsAlsoWhenAskedForFromAStep) {
  const App& app = openDrawer();
  tapLabel("general_info");
  driver.tap("#back");
  tapLabel("services");
  // Checks the address only up to the name of the device token; its value is left open.
  EXPECT_THAT(driver.pageUrl("#page"), HasSubstr("&userappguid=" + app.getUserAppGuid() + "&devicetoken="));
  shot("services");
  // Though the page was opened over a step, going back leads to the list and not to that step.
  driver.back();
  expectAppsListAtRest();
}

}  // namespace
}  // namespace zelvo
