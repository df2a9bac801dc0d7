// What the apps list offers for a published app, with the backend there and gone.

#include <gmock/gmock.h>

#include "account/account.h"
#include "account/user_data.h"
#include "base/json.h"
#include "frame/frame.h"
#include "support/app_rig.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using testing::EndsWith;

// A long drag down the list, from y 260 to 900, which asks the backend for the list again.
constexpr const char* pull = "drag 320 260 320 900";
// The alert shown when the backend can't be reached. It has to be dismissed before the steps can
// go on with the screen beneath.
constexpr const char* dismissNoConnection = "expect @api_100\ntap @ok";

/// Signed in to an account whose one app was published from another phone.
class AppsListJourney : public AppRig {
 protected:
  // The app is made and published before the phone signs in, so that the first list it loads
  // already has Bakery. Waiting for that name also ensures that a test which turns the backend off
  // starts with a loaded list.
  void SetUp() override {
    otherPhone.registerUser("ada@example.com", "secret123");
    bakery = otherPhone.createApp("Bakery");
    otherPhone.uploadDocument(bakery, {{"appName", "Bakery"}});
    address = otherPhone.publish(bakery);
    test::fetch(address);
    run("include steps/sign_in.txt\nexpect \"Bakery\"");
  }

  // Speaks to the backend directly, past the app under test, which learns of its changes only when
  // it loads the list. It takes its address from frame(), which the base class has already set up
  // by then.
  test::WireClient otherPhone{frame().settings.apiUrl};
  std::string bakery;
  std::string address;
};

TEST_F(AppsListJourney, TheStatisticsCardShowsItsPageOrThatThereIsNoSignal) {
  // A swipe to the right uncovers the statistics and share buttons; one to the left, with -300,
  // uncovers delete.
  driver().swipe("Bakery", 300);
  run("tap #statistics");
  const std::string page = driver().pageUrl("#web_page");
  // The page must be asked for by this app's own id, and the fetch that follows shows that the
  // backend really serves that address.
  EXPECT_THAT(page, EndsWith("/userchart?userappguid=" + bakery));
  EXPECT_EQ(test::fetch(page).status, 200);
  shot("statistics");
  // The page has to be closed first, so that the second tap on the card is made with the backend
  // gone and the page can't be a leftover.
  run(R"(back
         expect-no #web_page
         backend off
         tap #statistics
         expect #no_signal
         expect-no #web_page)");
  shot("statistics-offline");
  run("tap 320 60\nexpect-no #overlay_card");
}

TEST_F(AppsListJourney, SharingNeedsNoBackend) {
  // Turned off before the share button is tapped, so the address must come from what the phone
  // already holds.
  run("backend off");
  driver().swipe("Bakery", 300);
  run("tap #share\nexpect ~\"" + address + "\"");
}

/// On a phone that starts for the first time, so that the language is chosen first.
class FirstStartJourney : public AppRig {
 protected:
  // No language is given at launch, which is what brings up the choice. The tutorial is off so
  // that it doesn't come between the steps.
  FirstStartJourney() : AppRig({.launch = {.tutorialOff = true}}) {}
};

TEST_F(FirstStartJourney, TheInvitationSpeaksTheLanguageChosenAtTheStart) {
  test::WireClient otherPhone{frame().settings.apiUrl};
  otherPhone.registerUser("ada@example.com", "secret123");
  const std::string bakery = otherPhone.createApp("Bakery");
  otherPhone.uploadDocument(bakery, {{"appName", "Bakery"}});
  const std::string address = otherPhone.publish(bakery);
  run("tap \"Pусский\"\ntap \"Pусский\"\ninclude steps/sign_in.txt\nexpect \"Bakery\"");
  driver().swipe("Bakery", 300);
  run("tap #share\nexpect ~\"Посмотрите моё новое приложение!\"\nexpect ~\"" + address + "\"");
}

TEST_F(AppsListJourney, APullBringsWhatWasMadeElsewhereAndAFailedOneLosesNothing) {
  // Made after SetUp has signed in, so the list on the phone doesn't have it yet. The failed pull
  // must leave the list as it was, and the next one must bring Florist without losing Bakery.
  otherPhone.createApp("Florist");
  run("backend off");
  run(pull);
  run(dismissNoConnection);
  run("expect \"Bakery\"\nexpect-no \"Florist\"\nbackend on");
  run(pull);
  run("expect \"Florist\"\nexpect \"Bakery\"");
}

TEST_F(AppsListJourney, WithNoBackendNeitherTheAppNorTheAddressChanges) {
  run("backend off");
  driver().swipe("Bakery", -300);
  run("tap #delete\ntap @yes");
  run(dismissNoConnection);
  run("expect \"Bakery\"\ntap #menu\ntap #account_email\nclear\ntype \"grace@example.com\"\nenter");
  run(dismissNoConnection);
  // The restart, still without a backend, shows that what the phone has saved is unchanged too,
  // and not just what was on the screen.
  run("expect \"ada@example.com\"\nrestart\nexpect \"Bakery\"");
  EXPECT_EQ(account().userData.getUserEmail(), "ada@example.com");
}

TEST_F(AppsListJourney, TheFaqOpensInThePanelWhichClosesAlsoWithNoBackend) {
  run("tap #panel\ntap @faq");
  const std::string page = driver().pageUrl("#page");
  EXPECT_THAT(page, EndsWith("/faq"));
  EXPECT_EQ(test::fetch(page).status, 200);
  shot("faq");
  // The page opens even with no backend. What matters is that it can still be closed, here by the
  // back key and above by #panel.
  run("tap #panel\nexpect-no #page\nbackend off\ntap #panel\ntap @faq\nexpect #page");
  shot("faq-offline");
  // Bakery's drawer opens only if nothing is left lying over the list.
  run("back\nexpect-no #page\ntap \"Bakery\"\nexpect #drawer");
}

}  // namespace
}  // namespace zelvo
