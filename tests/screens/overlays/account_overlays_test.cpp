/*
 * Drives the panel shown for a published app and the account's settings card by tapping items on a
 * simulated screen. PublishedPanel collects completions and share requests in one list, so its
 * tests compare their order as well as their number. AccountCard reads figures off the card, and
 * WhiteLabelCard extends it with a device and key that bring up the logo entry. A test opens an
 * overlay, acts on it, waits for the screen to change and then compares what reached the caller,
 * the account or the surroundings.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/bitmap.h"
#include "frame/overlay_controller.h"
#include "screens/overlays/published_app_panel.h"
#include "screens/overlays/settings_overlay.h"
#include "screens/stack/services.h"
#include "support/account_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PublishedPanel : public AccountRig {
 protected:
  // The member initialisers have run by now, so the app exists before publish() and services
  // before its share signal is connected.
  PublishedPanel() {
    publish();
    services.share.connect(scope, [this](const ShareRequest& request) {
      events.push_back("share " + request.app.getAppName());
    });
  }

  void open() {
    PublishedAppPanel::show(services, {.app = app, .onComplete = [this](bool acted) {
                                         events.push_back(acted ? "acted" : "closed");
                                       }});
  }

  Services services{frame, account};
  App& app = createApp("Bakery");
  std::vector<std::string> events;
};

// Close gives "closed", share gives "acted" and then "share Bakery", and viewing gives "acted".
// The share request must follow the completion.
TEST_F(PublishedPanel, EachWayOutTellsTheCallerWhatItShould) {
  for (const char* way : {"#published_close", "#published_share", "#view_app"}) {
    open();
    driver.tap(way);
    driver.expectNo("#overlay_card");
  }
  // The back key adds no event, which is why four ways out leave four events, two of them from
  // sharing.
  open();
  driver.back();
  driver.expectNo("#overlay_card");
  EXPECT_THAT(events, ElementsAre("closed", "acted", "share Bakery", "acted"));
  EXPECT_THAT(surroundings.openedUrls, ElementsAre(app.getAppUrl()));
}

TEST_F(PublishedPanel, ViewAppWithNoBrowserSaysSoAndOffersTheAddress) {
  surroundings.opensUrls = false;
  open();
  driver.tap("#view_app");
  driver.expectNo("#overlay_card");
  // The dump writes line breaks as backslash and n. The closing quote pins the address to the very
  // end of the alert's text.
  EXPECT_THAT(driver.dump(), testing::HasSubstr("\\n\\n" + app.getWebAppUrl() + "\""));
  driver.tap(frame.trans("copy"));
  EXPECT_EQ(driver.remote().clipboard(), app.getWebAppUrl());
  EXPECT_THAT(events, ElementsAre("acted"));
}

TEST_F(PublishedPanel, ComesBackAfterALegalPageWithOrWithoutANetwork) {
  open();
  driver.tap("#privacy_policy");
  driver.expect("#web_page");
  shot("privacy");
  driver.back();
  driver.expect("#view_app");
  shot("published");

  // With the backend stopped the legal page cannot load, so the no-signal card takes its place.
  // Leaving either one must bring back the panel without completing it.
  backend.stop();
  driver.tap("#terms_of_use");
  driver.expect("#no_signal");
  shot("no-signal");
  driver.tap(Point{320, 60});
  driver.expect("#view_app");
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(PublishedPanel, AnAppInReviewCanBeSharedButNotViewed) {
  app.setAppInfo({{"AppleReview", true}});
  open();
  // This tap must neither open an address nor close the panel, since the share button is tapped
  // next on the same card.
  driver.tap(driver.expect("#view_app").center());
  driver.tap("#published_share");
  EXPECT_THAT(events, ElementsAre("acted", "share Bakery"));
  EXPECT_THAT(surroundings.openedUrls, IsEmpty());
}

class AccountCard : public AccountRig {
 protected:
  using AccountRig::AccountRig;

  void open() { SettingsOverlay::show(account, {.height = 470}); }
  // The items are kept in a named variable because the iterator from find points into them until
  // the text has been copied out.
  std::string figure(const std::string& id) {
    driver.expect("#" + id);
    const auto items = driver.items();
    return std::ranges::find(items, id, &ScreenItem::id)->text;
  }
};

TEST_F(AccountCard, CountsAppsAndViews) {
  // Club sets neither field, so it raises the app count to 3 but adds nothing elsewhere: the views
  // are 10 + 5 = 15.
  createApp("Bakery").setAppInfo({{"Published", true}, {"TotalViews", 10}});
  createApp("Choir").setAppInfo({{"TotalViews", 5}});
  createApp("Club");
  open();
  EXPECT_EQ(figure("apps_created"), "3");
  EXPECT_EQ(figure("apps_published"), "1");
  EXPECT_EQ(figure("views"), "15");
  EXPECT_FALSE(driver.sees("#branding_logo"));
  shot("settings");
}

TEST_F(AccountCard, SendsOnlyANewAndValidAddress) {
  registerUser();
  // From here on, whatever is sent fails and is counted.
  backend.stop();
  open();
  // Entering the unchanged address sends nothing. The cleared one brings up an alert and sends
  // nothing either, so errors is still empty after both.
  driver.tap("#account_email");
  driver.enter();
  driver.tap("#account_email");
  driver.clearText();
  driver.enter();
  driver.tap("OK");
  driver.expectNo("OK");
  EXPECT_THAT(errors, IsEmpty());

  driver.tap("#account_email");
  driver.clearText();
  driver.type("grace@example.com");
  driver.enter();
  driver.tap("OK");
  // The send failed, so the field falls back to the registered address, and exactly one error
  // shows that one request was tried.
  driver.expect(email);
  EXPECT_THAT(errors, ElementsAre(errorCodes::noConnection));
}

TEST_F(AccountCard, ARefusedAddressGivesWayToTheAccountsOwn) {
  registerUser();
  open();
  for (const char* refused : {"grace.example.com", ""}) {
    SCOPED_TRACE(refused);
    driver.tap("#account_email");
    driver.clearText();
    // The empty case has no text to type, and none to look for afterwards.
    if (*refused) driver.type(refused);
    driver.enter();
    driver.expect("#alert_title");
    driver.tap("OK");
    driver.expect(email);
    if (*refused) driver.expectNo(refused);
  }
  EXPECT_EQ(account.userData.getUserEmail(), email);
}

class WhiteLabelCard : public AccountCard {
 protected:
  // The key is read from default Settings, so it matches whiteLabelKey without repeating its value
  // here.
  WhiteLabelCard() : AccountCard(deviceProfile("android"), {.androidAppKey = Settings{}.whiteLabelKey}) {}

  // Turns a drawing into a JPEG and offers it as the device's photo. The logo panel must already
  // be open, as "#choose" lies on it. Repeated calls write to the same file name.
  void choosePicture(const Path& drawing) {
    const Path photo = dataFolder.path() / "photo.jpg";
    ASSERT_TRUE(Bitmap::load(drawing)->saveJpeg(photo));
    surroundings.photos.emplace_back(photo);
    driver.tap("#choose");
    driver.settle();
  }
  // Waits for the old card to go, so that what is found next belongs to a card built anew from the
  // account.
  void reopen() {
    driver.back();
    driver.expectNo("#overlay_card");
    open();
  }
};

TEST_F(WhiteLabelCard, ALogoIsAddedReplacedAndRemoved) {
  registerUser();
  open();
  driver.expect("#add_logo");
  shot("logo-prompt");
  driver.tap("#branding_logo");
  driver.expect("#take");
  EXPECT_FALSE(driver.sees("#remove"));
  choosePicture(frame.folders.resource / "assets/images/logo.svg");
  ASSERT_TRUE(account.userData.getBrandingLogo());

  reopen();
  const Rect first = driver.expect("#logo_picture");
  driver.tap("#branding_logo");
  choosePicture(frame.folders.resource / "assets/images/background.svg");
  reopen();
  // The second picture must show at under 0.7 of the first one's width, so a replacement that was
  // not kept would fail here.
  EXPECT_LT(driver.expect("#logo_picture").width, first.width * 0.7);

  driver.tap("#branding_logo");
  driver.expect("#remove");
  shot("logo-panel");
  driver.tap("#remove");
  driver.expect("#add_logo");
  EXPECT_FALSE(account.userData.getBrandingLogo());
}

}  // namespace
}  // namespace zelvo
