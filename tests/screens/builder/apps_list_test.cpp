/*
 * Drives the list of a user's apps: opening, sliding, deleting, refreshing and sharing its rows,
 * and the panel beside it. As a rule a test creates its apps, calls showBuilder so that the list
 * is built from them, and then acts through the driver. A row slid to the left offers to delete,
 * one slid to the right to share. Outcomes are read both from the screen and from the state behind
 * it, such as apps, frame and the shares recorded in surroundings. The last suite repeats one
 * layout check on every device profile.
 */
#include <gmock/gmock.h>

#include "builder_rig.h"
#include "engine/image.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "screens/builder/apps_table_view_cell.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

using AppsListScreen = BuilderRig;

TEST_F(AppsListScreen, ARowActsOnTheAppThatItShowsWhateverHasBeenSortedSince) {
  const AppId bakery = createApp("Bakery").getUserAppGuid();
  const AppId choir = createApp("Choir").getUserAppGuid();
  showBuilder();
  ASSERT_LT(driver.expect("Choir").y, driver.expect("Bakery").y);
  // Makes Bakery the newer app while the rows on screen stay as they were. A row that looked its
  // app up by position would now open or delete the wrong one.
  apps.touchApp(bakery, loop.date() + 100);

  driver.tap("Choir");
  driver.expect("#drawer");
  EXPECT_EQ(apps.getAppName(), "Choir");
  driver.back();

  driver.swipe("Choir", -300);
  driver.tap("#delete");
  tapLabel("yes");
  driver.expectNo("Choir");
  EXPECT_FALSE(apps.getApp(choir));
  EXPECT_TRUE(apps.getApp(bakery));
}

TEST_F(AppsListScreen, ARowShowsItsCategorysPictureOnlyInTheImageMode) {
  EXPECT_EQ(appCategoriesParams::getDefaultMode(), CategoryDisplayMode::ColorMode);
  App& app = createApp("Bakery");
  app.setCategoryId("fd");
  Services services{frame, account};
  for (const CategoryDisplayMode mode : {CategoryDisplayMode::ColorMode, CategoryDisplayMode::ImageMode}) {
    auto& cell = stage.add<AppsTableViewCell>(services, app, mode);
    bool hasPicture = false;
    for (const auto& child : cell.children()) {
      const auto* image = dynamic_cast<const Image*>(child.get());
      if (image && image->id() == "category_picture") hasPicture = image->isLoaded();
    }
    driver.settle();
    const bool inImageMode = mode == CategoryDisplayMode::ImageMode;
    EXPECT_EQ(hasPicture, inImageMode);
    // Compares two truths: the point must be white in the colour mode and must not be white in the
    // image mode.
    EXPECT_EQ(colorAt({320, 20}) == colors::white, !inImageMode);
    driver.expect("Bakery");
    if (inImageMode) shot("apps_row_image_mode");
    // Without this the next mode's row would be added while the first is still on the stage, and
    // name and colour could come from either.
    cell.remove();
  }
}

TEST_F(AppsListScreen, ASlidRowComesBackBeforeItDoesAnythingElse) {
  createApp();
  showBuilder();
  driver.swipe("Bakery", -300);
  driver.tap("#delete");
  tapLabel("no");
  driver.expectNo("#delete");

  driver.swipe("Bakery", -300);
  // The tap lands on a slid row, so it may only slide it back. The check at rest would fail if it
  // had opened the drawer too.
  driver.tap("Bakery");
  driver.expectNo("#delete");
  expectAppsListAtRest();

  driver.swipe("Bakery", -300);
  // The first swipe to the right only closes the row. It takes a second one, from rest, to bring
  // out the share button.
  driver.swipe("Bakery", 300);
  driver.expectNo("#delete");
  EXPECT_FALSE(driver.sees("#share"));
  driver.swipe("Bakery", 300);
  driver.expect("#share");
}

TEST_F(AppsListScreen, AnAppStaysWhenTheBackendCannotDeleteIt) {
  createApp();
  showBuilder();
  backend.stop();
  driver.swipe("Bakery", -300);
  driver.tap("#delete");
  tapLabel("yes");
  // The alert about the failure has to be closed first; then the row must be there again and no
  // longer slid aside.
  tapLabel("ok");
  driver.expect("Bakery");
  driver.expectNo("#delete");
}

TEST_F(AppsListScreen, PullingDownFetchesWhatWasMadeElsewhere) {
  createApp("Bakery");
  showBuilder();
  // The backend keeps this app, and the phone then forgets them all.
  createApp("Choir");
  apps.clear();
  driver.drag(Point{320, 200}, Point{320, 800});
  driver.expect("Choir");
  // The first row must be back right under the bar, so the list has not stayed pulled down. The
  // same holds below, where the fetch fails and the rows already shown must survive.
  EXPECT_EQ(driver.expect("#app_1").top(), TOTALBARH);

  backend.stop();
  driver.drag(Point{320, 200}, Point{320, 800});
  tapLabel("ok");
  driver.expect("Bakery");
  EXPECT_EQ(driver.expect("#app_1").top(), TOTALBARH);
}

TEST_F(AppsListScreen, SharesTheAppsAddressOnceItIsPublished) {
  const App& app = createApp();
  showBuilder();
  const auto share = [&] {
    driver.swipe("Bakery", 300);
    driver.tap("#share");
    driver.tap("#alert_1");
    driver.expectNo("#share");
    return surroundings.shared.back();
  };
  // An app that is not published has no address of its own to share, so the message carries the
  // web site's instead.
  EXPECT_EQ(share().message, "Take a look at my new app!\n" + frame.settings.webSiteUrl +
                                 "\n\nMake an app of your own with Zelvo:");

  publish();
  frame.translations.setLanguage(Language::German);
  const ShareSheet sheet = share();
  // The invitation keeps the language of the start; the last line follows the change.
  EXPECT_EQ(sheet.message,
            "Take a look at my new app!\n" + *app.getAppUrl() + "\n\nBau deine eigene App mit Zelvo:");
  EXPECT_THAT(sheet.links, ElementsAre(frame.settings.downloadUrl()));
}

TEST_F(AppsListScreen, SharesWithANamedServiceOrSaysWhyNot) {
  App& app = createApp();
  bool done = false;
  // The signal is sent from within the loop, where the app's own code runs. The test then waits
  // for the callback, since sharing ends only after the dialog is closed.
  loop.dispatch([&] { screens.services.share.emit({app, "email", [&] { done = true; }, scope}); });
  driver.tap("Close");
  EXPECT_TRUE(driver.waitUntil([&] { return done; }));
  EXPECT_EQ(surroundings.shared.back().kind, ShareSheet::Kind::Mail);
  EXPECT_EQ(surroundings.shared.back().subject, "I made an app");

  surroundings.canShare = false;
  loop.dispatch([&] { screens.services.share.emit({app, "twitter"}); });
  driver.expect("Can’t share there");
  // Still the one share from before: a refused service must not record another.
  EXPECT_EQ(surroundings.shared.size(), 1u);
}

TEST_F(AppsListScreen, ThePanelSwitchesTheTutorialAndShowsTheFaq) {
  registerUser();
  showBuilder();
  driver.tap("#panel");
  tapLabel("tutorial_mode");
  EXPECT_TRUE(frame.tutorial.isOn());
  shot("panel");
  // With no app in the list there is nothing to explain yet.
  driver.tap("#panel");
  expectAppsListAtRest();
  EXPECT_FALSE(frame.tutorial.getScreenState("apps_list"));
  driver.tap("#panel");
  tapLabel("tutorial_mode");
  EXPECT_FALSE(frame.tutorial.isOn());

  // However the page is left, the panel has its buttons again.
  for (const bool byBackKey : {false, true}) {
    // Each round expects an open panel and leaves one open, so the second round and the check
    // after the loop can find the button again.
    tapLabel("faq");
    EXPECT_EQ(driver.pageUrl("#page"), frame.settings.faqUrl());
    shot("faq");
    byBackKey ? driver.back() : driver.tap("#panel");
    driver.expectNo("#page");
    expectAppsListAtRest();
    driver.tap("#panel");
  }
  driver.expect(frame.trans("faq"));
}

TEST_F(AppsListScreen, ALoginSwitchesTheTutorialOffOnlyForSomeoneWithApps) {
  registerUser();
  showBuilder(BuilderEntry::Login);
  // Both logins are the same but for the app created in between, so that alone accounts for the
  // switch.
  EXPECT_TRUE(frame.tutorial.isOn());
  createApp();
  showBuilder(BuilderEntry::Login);
  EXPECT_FALSE(frame.tutorial.isOn());
}

TEST_F(AppsListScreen, ARowsUpdateLineSpacesItsLabelAsItsLanguageDoes) {
  const App& app = createApp();
  const std::pair<Language, std::string> cases[] = {
      {Language::English, "Last update: "},
      // "le" leads straight to the date.
      {Language::French, "Modifiée le "},
      // A full-width colon holds its own space.
      {Language::Chinese, "最近更新："},
  };
  for (const auto& [language, label] : cases) {
    SCOPED_TRACE(codeOf(language));
    frame.translations.useLanguage(language);
    showBuilder();
    // Looks for label and date as one text, so a missing or doubled space between them fails.
    driver.expect(label + app.getDate(frame.trans("date_pattern")));
  }
}

class AppsListLook : public BuilderRig, public testing::WithParamInterface<std::string> {
 protected:
  AppsListLook() : BuilderRig(deviceProfile(GetParam())) {}
};

TEST_P(AppsListLook, TheLongestNameAndEveryDrawerRowFit) {
  frame.translations.setLanguage(Language::Russian);
  const std::string name = "Women’s Wimbledon Memo";
  createApp("Bakery");
  createApp("Choir");
  createApp(name);
  publish();
  showBuilder();
  // The longest name must still begin to the right of the row's left part, and the last drawer row
  // below must end at least 10 above the screen's bottom.
  EXPECT_GT(driver.expect(name).left(), 135);
  driver.expect("#views");
  driver.swipe("Bakery", -300);
  driver.swipe("Choir", 300);
  driver.expect("#statistics");
  shot("list_" + GetParam());

  driver.tap(name);
  EXPECT_LT(driver.expect(frame.trans("services")).bottom(), frame.metrics.H - 10);
  shot("drawer_" + GetParam());
}

// The empty first argument leaves the test names without a prefix; deviceName tells the runs
// apart.
INSTANTIATE_TEST_SUITE_P(, AppsListLook, everyDevice(), deviceName);

}  // namespace
}  // namespace zelvo
