// The account record, sessions, error alerts and notifications.
#include <gmock/gmock.h>

#include "account/ks_error_controller.h"
#include "account/notifications_handler.h"
#include "account/outside_loader.h"
#include "account/scripted_account.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using AccountRecord = ScriptedAccount;

// Each UserData(account) below is a fresh object that learns its state from the file, so it shows
// what was stored and not what `user` holds in memory. The first reply carries a UserGuid but no
// device token, and such a half sign-in must fail and leave the status unauthorized.
TEST_F(AccountRecord, OnlyAWholeSignInIsStoredAndItIsScrambled) {
  UserData& user = account.userData;
  accept("/UserDeviceLogin", {{"UserGuid", "U-1"}});
  EXPECT_FALSE(await([&](auto done) { user.UserDeviceLogin(email, password, scope, done); }));
  EXPECT_EQ(user.getStatus(), AccountStatus::UserAndDeviceNotAuthorized);

  signIn();
  const Path file = frame.folders.documents / "userdata.txt";
  EXPECT_THAT(*readFile(file), Not(HasSubstr(email)));
  EXPECT_EQ(formEncode(*UserData(account).getCredentials()), credentials);
  EXPECT_EQ(UserData(account).getUserEmail(), email);

  // This reply brings no fields, and synchronising with it must clear the stored email address
  // too.
  accept("/GetUserInfo");
  user.synchronise();
  driver.settle();
  EXPECT_EQ(UserData(account).getUserEmail(), std::nullopt);

  // The record is written in the scrambled form that UserData reads. With a guid and no token it
  // counts as DeviceTokenMissing, and no credentials are handed out.
  ASSERT_TRUE(DataTable(file, DataTable::Form::Scrambled).saveNow({{"UserGuid", "U"}}));
  EXPECT_EQ(UserData(account).getStatus(), AccountStatus::DeviceTokenMissing);
  EXPECT_FALSE(UserData(account).getCredentials());
}

TEST_F(AccountRecord, HelpIsOfferedUnlessADocumentIsSavedFirst) {
  haveTwoApps();
  account.userData.scheduleHelpReminder();
  // The reminder has to come due within this wait. The question alone opens nothing; the FAQ opens
  // after "Yes".
  driver.wait(30min + 3s);
  driver.expect(frame.trans("need_help"));
  EXPECT_THAT(surroundings.openedUrls, IsEmpty());
  driver.tap("Yes");
  driver.settle();
  EXPECT_THAT(surroundings.openedUrls, ElementsAre(frame.settings.faqUrl()));

  // Scheduled afresh, so that the save has a pending reminder to cancel.
  account.userData.scheduleHelpReminder();
  ASSERT_TRUE(saveDocument());
  EXPECT_THAT(phone.platform().schedule().pending(), IsEmpty());
}

// Stands in for the loader outside the app. It keeps the listener it is given, and a test plays
// the loader's part by calling that listener with a state.
class ScriptedLoader final : public OutsideLoader {
 public:
  std::string getAppVersionString() const override { return "9"; }
  void checkForNewVersions(Lifetime, Listener given) override { listener = given; }
  void downloadPackage(Lifetime, Listener) override { ++downloads; }
  void removeLaunchImage() override {}

  // Empty until checkForNewVersions() is called, which lets a test see whether the app asked at
  // all.
  Listener listener;
  int downloads = 0;
};

struct WithLoader {
  ScriptedLoader loader;
};

// Bases are built in the order they are listed, so WithLoader must come first: the loader then
// exists before ScriptedAccount receives its address, and is destroyed after it.
class Session : protected WithLoader, public ScriptedAccount {
 protected:
  Session() : ScriptedAccount(deviceProfile("iphone"), {}, &loader) {}
};

// The first half runs signed out, the second signed in. requestsTo() gives all requests to a path
// so far, so at(1) is the resume that follows the start at at(0), and the two version checks are
// one for each.
TEST_F(Session, EveryStartAndResumeIsReported) {
  surroundings.badge = 3;
  account.start();
  driver.settle();
  const ReceivedRequest first = requestsTo("/AppSession").at(0);
  // Signed out, "nil" takes the place of both the guid and the token. After the sign-in below, the
  // real credentials stand there instead.
  EXPECT_THAT(first.target, StartsWith("/function/AppSession?userguid=nil&devicetoken=nil&"
                                       "sessionType=applicationStart&appName=Zelvo&"));
  EXPECT_THAT(first.target, HasSubstr("&targetAppStore=apple&appVersionString=9&AppGuid=A93D"));
  EXPECT_EQ(first.body, "");
  EXPECT_EQ(surroundings.badge, 0);
  EXPECT_THAT(requestsTo("/GetUserInfo"), IsEmpty());
  // A signed-out start doesn't ask the loader for new versions. The next test signs in before it
  // starts, and there the listener is set.
  EXPECT_FALSE(loader.listener);

  signIn();
  driver.resume();
  driver.settle();
  EXPECT_THAT(requestsTo("/AppSession").at(1).target,
              HasSubstr(credentials + "&sessionType=applicationResume"));
  EXPECT_EQ(requestsTo("/GetUserInfo").size(), 1u);
  EXPECT_EQ(requestsTo("/GetAppsForUser").size(), 1u);
  EXPECT_EQ(requestsTo("/CheckAppVersion").size(), 2u);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Session, AnUpdateIsOfferedAndThenARestartOnce) {
  signIn();
  account.start();
  loader.listener(OutsideLoader::State::UpdateAvailable);
  EXPECT_EQ(surroundings.badge, 1);
  driver.tap("Yes");
  driver.settle();
  EXPECT_EQ(loader.downloads, 1);

  // Reported twice in a row, the finished download must still ask once: a single "No" leaves no
  // second question behind. A later report may ask again, and "Yes" then requests the exit.
  loader.listener(OutsideLoader::State::Downloaded);
  loader.listener(OutsideLoader::State::Downloaded);
  driver.tap("No");
  driver.expectNo("Update ready");
  EXPECT_FALSE(surroundings.exitRequested);
  loader.listener(OutsideLoader::State::Downloaded);
  driver.tap("Yes");
  EXPECT_TRUE(driver.waitUntil([&] { return surroundings.exitRequested; }));
}

using Errors = ScriptedAccount;

// Code 207 is tried on both sides of the sign-in. With no address known it falls back to the
// general text; once signed in, its text names the address.
TEST_F(Errors, EachCodeHasItsAlert) {
  const auto expectAlert = [&](int code, const Target& text) {
    // Each alert is dismissed before the next code is fired, so a later expectation can't be met
    // by an alert left standing.
    account.errorFired.emit(code);
    driver.expect(text);
    dismissAlert();
  };
  expectAlert(100, "No connection");
  expectAlert(999, "Something went wrong");
  expectAlert(207, "Something went wrong");
  signIn();
  // The address stands between the language's own marks, spaced as the language spaces them.
  const std::pair<Language, const char*> activations[] = {
      {Language::English, "to “ada@example.com” with"},
      {Language::German, "an „ada@example.com“ geschickt"},
      {Language::French, "à «\u00a0ada@example.com\u00a0» avec"},
      {Language::Chinese, "已向“ada@example.com”发送"},
  };
  for (const auto& [language, text] : activations) {
    frame.translations.useLanguage(language);
    expectAlert(207, Target::containing(text));
  }
}

// Three errors lead to one report. The first is declined with "Cancel", the second is consented to
// by dismissing its alert, and the third is thrown while that alert is still open, so it gets
// neither an alert nor a report of its own.
TEST_F(Errors, AnUncaughtErrorIsReportedOnceAndOnlyWithConsent) {
  expectsUncaughtErrors = true;
  const auto fail = [&](const std::string& message) {
    loop.dispatch([&] { throw std::runtime_error(message); });
  };
  fail("declined");
  driver.tap("Cancel");
  driver.settle();
  // An encoded dot takes three characters, as in "%2e", so the whole message would need over
  // 60,000. The address must stay below 8000, which means the message has to be cut.
  fail("long" + std::string(20000, '.'));
  fail("meanwhile");
  dismissAlert();
  driver.settle();
  driver.expectNo("Something went wrong");

  const auto reports = requestsTo("/ErrorReport");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].target, HasSubstr("?userguid=nil&devicetoken=nil&errorMessage=long%2e"));
  EXPECT_LT(reports[0].target.size(), 8000u);
}

// Kept out of line so that it has a stack frame of its own for the report to name.
[[gnu::noinline]] int readTheThirdSlot(const std::vector<int>& slots) {
  return slots.at(2);
}

TEST_F(Errors, AReportNamesTheFunctionsWhereTheErrorWasThrown) {
  expectsUncaughtErrors = true;
  // With one element, at(2) is out of range and throws std::out_of_range.
  const std::vector<int> slots{1};
  loop.dispatch([&] { readTheThirdSlot(slots); });
  dismissAlert();
  driver.settle();
  const auto reports = requestsTo("/ErrorReport");
  ASSERT_EQ(reports.size(), 1u);
  // Thrown inside the C++ library, and named from the program's own symbols.
  EXPECT_THAT(reports[0].target, HasSubstr("stackTrace=std%3a%3aout_of_range%0a"));
  EXPECT_THAT(reports[0].target, HasSubstr("readTheThirdSlot"));
  // GoogleTest builds the class of a test from the test's name, so the lambda in its body carries
  // that name in its symbol.
  EXPECT_THAT(reports[0].target, HasSubstr("AReportNamesTheFunctionsWhereTheErrorWasThrown"));
  // "%3a%3a" is an encoded "::", so this looks for zelvo::Loop::dispatch, which ran the lambda.
  EXPECT_THAT(reports[0].target, HasSubstr("zelvo%3a%3aLoop%3a%3adispatch"));
}

TEST_F(Errors, TheChecksOfTheDevice) {
  account.errorController.checkFonts();
  driver.settle();
  EXPECT_FALSE(driver.sees("Fonts Missing"));
  // Unlike the font check, this one raises an alert here, and the app asks to exit after it is
  // dismissed.
  account.errorController.checkGPUCompatibility();
  dismissAlert();
  EXPECT_TRUE(driver.waitUntil([&] { return surroundings.exitRequested; }));
}

using Notifications = ScriptedAccount;

TEST_F(Notifications, TheDeviceRegistersAtLaunchAndAtSignIn) {
  // Lets the registration at launch go out before the sign-in causes the second one.
  driver.settle();
  signIn();
  const auto sent = requestsTo("/api/v1/players");
  ASSERT_EQ(sent.size(), 2u);
  const Json atLaunch = Json::parse(sent[0].body), atSignIn = Json::parse(sent[1].body);
  EXPECT_EQ(atLaunch.at("session_count"), 1);
  EXPECT_EQ(atLaunch.at("identifier"), *frame.platform.pushToken());
  EXPECT_EQ(atLaunch.at("device_type"), 1);
  // The extra parentheses keep the commas within the braces from splitting the macro's arguments.
  EXPECT_EQ(atLaunch.at("tags"), (Json{{"isRest", true}}));
  EXPECT_EQ(atSignIn.at("session_count"), 2);
  EXPECT_EQ(atSignIn.at("tags").at("DeviceToken"), "T1");
  // The file is one ahead of the last session sent: after sessions 1 and 2 it holds 3.
  EXPECT_EQ(readFile(frame.folders.documents / "launch.txt"), R"({"launchCount":3})");
}

// In the foreground the address waits behind an alert for "OK". A notification that comes from
// outside the running app was already chosen by the user, so its address opens without a question.
TEST_F(Notifications, AnAddressOpensOnceTheUserHasChosenIt) {
  Notification remote{Notification::Kind::Remote, "News", {{"u", "https://example.com/1"}}};
  frame.platform.notified.emit(remote);
  driver.expect("Alert");
  EXPECT_THAT(surroundings.openedUrls, IsEmpty());
  driver.tap("OK");
  driver.settle();

  remote.inForeground = false;
  remote.custom["u"] = "https://example.com/2";
  surroundings.launchNotification = remote;
  account.notifications.notificationRecievedFromOutSide();
  // The same notification without its address, and then a plain reminder, must open nothing more:
  // the list at the end holds exactly two addresses.
  remote.custom.clear();
  frame.platform.notified.emit(remote);
  frame.platform.notified.emit({.text = "A reminder", .inForeground = false});
  driver.wait(3s);
  EXPECT_THAT(surroundings.openedUrls, ElementsAre("https://example.com/1", "https://example.com/2"));
}

class ChineseMarket : public ScriptedAccount {
 protected:
  ChineseMarket() : ScriptedAccount(deviceProfile("android"), {.targetChineseMarket = true}) {}
};

// Signing in still registers the device, but the registration lacks the "identifier" field, which
// carries the push token elsewhere.
TEST_F(ChineseMarket, HasNoRemindersAndNoPushToken) {
  signIn();
  account.userData.scheduleHelpReminder();
  EXPECT_THAT(phone.platform().schedule().pending(), IsEmpty());
  const auto sent = requestsTo("/api/v1/players");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(Json::parse(sent[0].body).contains("identifier"));
}

}  // namespace
}  // namespace zelvo
