// From the very first start to the builder, with a look at what is stored, mailed and printed on the way.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/notifications_handler.h"
#include "account/user_data.h"
#include "desktop/device_profile.h"
#include "drive/layout_faults.h"
#include "engine/native_text.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "frame/translations.h"
#include "relay_rig.h"
#include "support/app_rig.h"
#include "support/mail_reader.h"

namespace zelvo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Runs the app through scripted steps and then checks what lies behind the screen: stored user
// data, mails in the outbox, keyboard focus and captured output. The fixtures differ in what they
// prepare before the app starts, be it launch options, a settings file or a relay in front of the
// backend. Scripts within one test share one app, so each run goes on from the screen that the
// last one left.
class LoginJourney : public AppRig {
 protected:
  using AppRig::AppRig;

  const Path& dataFolder() { return runner.installation().dataFolder(); }

  /// The token of the one reset link that the backend has mailed.
  std::string mailedToken() {
    const std::string mail = readMail(newestMailIn(dataFolder() / "server/outbox")).text;
    // The token begins right behind the marker, which is 6 characters long, and ends before the
    // line break. With "token=abc" at position 10, start is 16 and the next line takes 3
    // characters.
    const std::size_t start = mail.find("token=") + std::string_view("token=").size();
    return mail.substr(start, mail.find('\n', start) - start);
  }
};

class FirstStart : public LoginJourney {
 protected:
  // No launch language is given here, so the app has to ask for one.
  FirstStart() : LoginJourney({.launch = {.tutorialOff = true}}) {}
};

TEST_F(FirstStart, TheLanguageAndTheAccountAreAskedForOnlyOnce) {
  // Long enough for both copies of the map to have gone by.
  driver().wait(40s);
  EXPECT_TRUE(driver().sees("#world_map"));
  run("tap \"Español\"\ntap \"Español\"\nexpect \"Crear cuenta\"\ninclude steps/register.txt");
  // The expression is true as soon as one of the two scenes is still found, so this demands that
  // both are gone.
  EXPECT_FALSE(frame().scenes.find(sceneNames::language) || frame().scenes.find(sceneNames::login));

  // After a restart the answers can come only from what was stored, and the builder has to appear
  // without either question.
  run("restart\nexpect #create");
  EXPECT_EQ(frame().translations.lg(), Language::Spanish);
  EXPECT_EQ(account().userData.getUserEmail(), "ada@example.com");
}

TEST_F(LoginJourney, AForgottenPasswordIsReplacedThroughTheMailedToken) {
  run(R"(include steps/register.txt
         include steps/wrong_password.txt
         enter
         expect @api_202
         tap @ok
         tap @forgot_user_password
         tap #email
         type "ada@example.com"
         tap #submit
         expect @password_reset_request
         tap @ok
         expect #login_back)");
  // Asking for the mail must not sign anybody in. That takes the new password, entered further
  // down.
  EXPECT_FALSE(account().userData.isSignedIn());

  // Stands in for opening the mailed link: the token and the address reach the app straight
  // through the signal.
  account().notifications.resetPasswordRequested.emit(mailedToken(), "ada@example.com");
  run("expect @new_password\ntap #username");
  // The user name is fixed on this form, so the tap on it must leave no field with the focus.
  EXPECT_FALSE(frame().stage.keyboardFocus());
  shot("new-password");
  // Enter leads from field to field and submits from the last one. The new password is typed twice
  // to be stored, and once more on the login form to prove that it works.
  run(R"(tap #password
         type "brand-new"
         enter
         type "brand-new"
         enter
         expect @password_restored
         tap @ok
         expect @user
         tap #username
         type "ada@example.com"
         enter
         type "brand-new"
         enter
         expect-no #submit)");
  EXPECT_TRUE(account().userData.isSignedIn());
}

TEST_F(LoginJourney, TabMovesOnAsTheNextKeyDoesAndShiftTabGoesBack) {
  // Fields are told apart by their text. "(nothing)" keeps a lost focus distinct from an empty
  // field, which gives "".
  const auto focused = [this] {
    const NativeText* field = frame().stage.keyboardFocus();
    return field ? field->text() : "(nothing)";
  };
  run("tap #email\ntype \"ada@example.com\"\ntab\ntype \"secret123\"\ntab");
  // Two tabs have led past the address and the password to the third field, which is still empty.
  EXPECT_EQ(focused(), "");
  run("shift-tab");
  EXPECT_EQ(focused(), "secret123");
  run("shift-tab");
  EXPECT_EQ(focused(), "ada@example.com");
  // The first field has none before it.
  run("shift-tab");
  EXPECT_EQ(focused(), "ada@example.com");
  // Two tabs lead from the address to the empty third field. Once that is filled, the next tab
  // finds no field left and submits the form, as enter would.
  run("tab\ntab\ntype \"secret123\"\ntab\nexpect-no #submit");
  EXPECT_TRUE(account().userData.isSignedIn());
  EXPECT_EQ(account().userData.getUserEmail(), "ada@example.com");
}

// The account is registered once, before the loop. Each round then reinstalls the app, so that the
// language is chosen anew before the mail is requested.
TEST_F(LoginJourney, TheResetMailSpeaksTheLanguageOfTheAppThatAskedForIt) {
  run("include steps/register.txt");
  for (const auto& [name, subject, line] :
       {std::tuple{"Deutsch", "Neues Passwort für Zelvo wählen", "Wenn du das nicht angefordert hast"},
        std::tuple{"中文", "设置新的 Zelvo 密码", "无需任何操作"},
        std::tuple{"Pусский", "Новый пароль для Zelvo", "просто проигнорируйте это письмо"}}) {
    // Names the language in a failure, as the three rounds would otherwise report the same lines.
    SCOPED_TRACE(name);
    // With the outbox emptied, a mail from the round before cannot be mistaken for the new one. A
    // folder that does not exist is no error for remove_all.
    std::filesystem::remove_all(dataFolder() / "server/outbox");
    // The first tap turns the wheel to the language, the second chooses it.
    run(fmt::format(R"(reinstall
                       tap "{0}"
                       tap "{0}"
                       tap #switch_mode
                       tap @forgot_user_password
                       tap #email
                       type "ada@example.com"
                       tap #submit
                       expect @password_reset_request
                       tap @ok)",
                    name));
    const ReadMail mail = readMail(newestMailIn(dataFolder() / "server/outbox"));
    EXPECT_EQ(mail.subject, subject);
    EXPECT_THAT(mail.text, HasSubstr(line));
    EXPECT_THAT(mail.text, HasSubstr("token="));
  }
}

/// A base of the rig, because the settings must be in place before the app starts.
struct PreparedFolder {
  // The file is written before the options are returned, so it is there when the rig receives
  // them. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  InstallationOptions with(std::string_view settings) const {
    EXPECT_TRUE(writeFile(folder.path() / "settings.json", settings));
    return {.dataFolder = folder.path(),
            .launch = {.tutorialOff = true},
            .passwordCost = server::PasswordCost::Cheap};
  }

  // Bases are destroyed in reverse order, so this object outlives the app that works in its
  // folder.
  ScratchFolder folder;
};

// PreparedFolder has to stay the first base: bases are built in the order listed, and with() is
// called on it to make the argument for LoginJourney.
class ChineseMarket : PreparedFolder, public LoginJourney {
 protected:
  ChineseMarket() : LoginJourney(with(R"({"targetChineseMarket": true})")) {}
};

TEST_F(ChineseMarket, StartsInChineseWithoutAsking) {
  run("expect \"创建账号\"");
  EXPECT_EQ(frame().translations.getLanguage(), Language::Chinese);
}

class Debugging : PreparedFolder, public LoginJourney {
 protected:
  Debugging() : LoginJourney(with(R"({"debug": true})")) {}
};

// The registration is first tried with the backend off and then repeated with it on, so the output
// covers a failed attempt as well as a successful one.
TEST_F(Debugging, PrintsNoPasswordAndNoToken) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // A script that throws is recorded as a failure here, but the test goes on, so the capture is
  // still ended below.
  EXPECT_NO_THROW(run(R"(tap "English"
                         backend off
                         tap #email
                         type "ada@example.com"
                         enter
                         type "secret123"
                         enter
                         type "secret123"
                         enter
                         tap @ok
                         backend on
                         tap #repeatpass
                         enter
                         expect-no #submit
                         resume
                         restart
                         expect #create)"));
  const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

  const UserData& user = account().userData;
  // Without this check, empty output would pass the loop below. Only when the diagnostics are
  // known to print does the absence of the secrets mean something.
  ASSERT_THAT(printed, HasSubstr("The push service answered")) << "diagnostics are off";
  for (const std::string& secret :
       {std::string("secret123"), user.getDeviceToken().value(), user.getUserGuid().value()}) {
    EXPECT_THAT(printed, Not(HasSubstr(secret)));
  }
}

TEST_F(LoginJourney, AfterFiveWrongPasswordsTheAppSaysWhenToTryAgain) {
  run("include steps/register.txt\ninclude steps/wrong_password.txt");
  // The included step has left the wrong password in its field, so each tap sends it again.
  // Closing the alert frees the form for the next try.
  for (int wrong = 0; wrong < 5; ++wrong) run("tap #submit\nexpect @api_202\ntap @ok");
  // Even the right password waits now, or a guesser would learn it on the next try.
  run(R"(tap #password
         clear
         type "secret123"
         enter
         expect #alert_message)");
  // The number and its unit keep together.
  driver().expect(Target::text("There were too many tries in a short time. Please try again in 1\u00a0min."));
  shot("too-many-tries");
  run("tap @ok");
  EXPECT_FALSE(account().userData.isSignedIn());
}

/// The backend holds back its answer to a registration until the test lets it go.
class StalledRegistration : protected Relay, public AppRig, public testing::WithParamInterface<std::string> {
 protected:
  // Relay is the first base, so its address is ready when the options for AppRig are put together.
  // GetParam is static in GoogleTest and can therefore be read before its own base is built.
  StalledRegistration()
      : AppRig({.device = GetParam(),
                .backend = relay.url(),
                .launch = {.language = Language::English, .tutorialOff = true}}) {
    // The request is passed on first and the backend's own reply is what stalls, so the app gets a
    // genuine answer once it is released.
    intercept("/function/UserRegistration", [this](const test::ReceivedRequest& request) {
      auto reply = pass(request);
      reply.fault = test::ScriptedReply::Fault::Stall;
      return reply;
    });
  }
};

// Runs the test once for each device. The device name becomes the end of the test name, so it must
// be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, StalledRegistration, testing::ValuesIn(deviceNames()),
                         [](const auto& device) { return device.param; });

TEST_P(StalledRegistration, TheFormDoesNotShowThroughTheGearWhileItTurns) {
  driver().setPatience(100ms);
  run("tap #email\ntype \"ada@example.com\"\nenter\ntype \"secret123\"\nenter\ntype \"secret123\"\nenter");
  run("expect #loadingGear\nwait 500");
  // The device name in the title keeps the pictures of the different devices apart.
  shot("registering-" + GetParam());
  // Has to come before the release: once the answer is through, both the gear and the form go, and
  // there is no overlap left to find.
  EXPECT_THAT(layoutFaults(frame().stage), testing::IsEmpty());
  relay.releaseStalled();
  run("expect-no #loadingGear\nexpect-no #email");
}

}  // namespace
}  // namespace zelvo
