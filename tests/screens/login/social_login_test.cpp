/*
 * Runs the Facebook and Google sign-ins from start to end without either service. For Facebook the
 * tests report the session's events themselves; for Google a local server plays the pages and the
 * endpoints, and its pages submit themselves. Both sign-ins answer through a handler that adds to
 * a list of outcomes: an account on success, or an empty value when the sign-in ends without one.
 * Tests check the length of that list as well as its contents, since a second answer would be as
 * wrong as a missing one. The last test covers the button alone.
 */
#include "screens/login/social_login.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/text.h"
#include "frame/overlay_controller.h"
#include "screens/login/social_login_button.h"
#include "support/frame_rig.h"
#include "support/scripted_facebook.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using Type = FacebookEvent::Type;

/// With a hyphen that no line breaks at.
constexpr const char* noEmailTitle = "No e\u2011mail address";

// The handler refers to this object, so it has to outlive any sign-in under way. The fixtures
// therefore name it as a base before the rig: bases are destroyed in reverse order, so the rig
// goes first.
struct Outcomes {
  SocialLoginHandler note() {
    return [this](std::optional<SocialAccount> account) { outcomes.push_back(std::move(account)); };
  }
  bool endedOnceWithNothing() const { return outcomes.size() == 1 && !outcomes.front(); }

  std::vector<std::optional<SocialAccount>> outcomes;
};

// The constructor already starts the sign-in, so each test begins with a login pending and goes on
// by reporting events.
class FacebookSignIn : protected Outcomes, public FrameRig {
 protected:
  FacebookSignIn() : FrameRig(deviceProfile("android"), {.facebookAppId = "42"}) {
    FacebookLogin::login(frame, facebook, scope, note());
  }

  test::ScriptedFacebook facebook;
};

// The token is not part of Facebook's answer; the sign-in adds it to the profile. The list of
// calls also fixes the order, with the logout after the profile has been requested.
TEST_F(FacebookSignIn, HandsOverTheProfileAndSignsOut) {
  facebook.grant("abc");
  facebook.report({.type = Type::Request, .response = R"({"name":"Ada","email":"ada@example.com"})"});

  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].value().email, "ada@example.com");
  EXPECT_EQ(outcomes[0]->token, "abc");
  EXPECT_EQ(outcomes[0]->profile.text(), R"({"email":"ada@example.com","name":"Ada","token":"abc"})");
  EXPECT_THAT(facebook.calls,
              ElementsAre("login 42 public_profile email user_hometown",
                          "request me?fields=name,id,first_name,last_name,email,hometown", "logout"));
}

// An answer that can't be parsed counts as a profile with no address: the user sees the alert and
// the handler still gets its one empty outcome.
TEST_F(FacebookSignIn, AProfileWithNoAddressAlerts) {
  facebook.grant("abc");
  facebook.report({.type = Type::Request, .response = "[not a record"});
  driver.expect(noEmailTitle);
  EXPECT_TRUE(endedOnceWithNothing());
}

// A cancelled login, a failed dialog and a failed request leave the sign-in pending. The error
// reported for the login itself then ends it, once.
TEST_F(FacebookSignIn, OnlyTheErrorsOfASessionEndIt) {
  facebook.report({.phase = FacebookEvent::Phase::LoginCancelled});
  facebook.report({.type = Type::Dialog, .isError = true});
  facebook.report({.type = Type::Request, .isError = true});
  EXPECT_TRUE(outcomes.empty());
  facebook.report({.phase = FacebookEvent::Phase::Login, .isError = true});
  EXPECT_TRUE(endedOnceWithNothing());
}

// As on a desktop, which has no Facebook sign-in.
TEST_F(FacebookSignIn, ASignInThatCantBeHadEndsIt) {
  facebook.report({.phase = FacebookEvent::Phase::LoginFailed, .isError = true});
  driver.settle();
  EXPECT_TRUE(endedOnceWithNothing());
}

/// Each of its pages submits a form at once, as the user would.
struct GoogleService {
  Settings settings() const {
    // Every address leads to the scripted server, and the redirect address is relative, so the
    // last page of the sign-in is that server's /home.
    return {.probeHost = "127.0.0.1",
            .probePort = server.port(),
            .googleClientId = "client",
            .googleClientSecret = "secret",
            .googleRedirectUrl = "home",
            .googleAccountsUrl = server.url(),
            .googleApisUrl = server.url()};
  }

  // The authorization page submits to the first step, and any other page submits to the answer.
  // With "/approval" and "/home?code=1" the browser goes from the authorization page to the
  // approval and from there home with a code.
  void serve(const std::string& firstStep, const std::string& answer, const test::ScriptedReply& token,
             const test::ScriptedReply& profile) {
    // Captured by value, because the server calls the script after this function has returned.
    server.setScript([=](const test::ReceivedRequest& request) -> test::ScriptedReply {
      if (request.path() == "/oauth2/v4/token") return token;
      if (request.path() == "/plus/v1/people/me") return profile;
      const std::string& action = request.path() == "/o/oauth2/auth" ? firstStep : answer;
      return {.body = "<form method=post action='" + action +
                      "'></form><script>document.forms[0].submit()</script>",
              .contentType = "text/html"};
    });
  }

  /// Of the provider's own endpoints.
  std::vector<std::string> requests() const {
    std::vector<std::string> lines;
    for (const auto& request : server.requests()) {
      // "/o" matches both the authorization page and the token endpoint, and "/plus" the profile.
      // The forms sent to /approval and /home are left out.
      if (request.target.starts_with("/o") || request.target.starts_with("/plus")) {
        lines.push_back(request.method + ' ' + request.target);
      }
    }
    return lines;
  }

  test::ScriptedServer server;
};

// The rig's settings need the server's port and address, so the service has to be a base named
// before the rig and thus built first.
class GoogleSignIn : protected Outcomes, protected GoogleService, public FrameRig {
 protected:
  GoogleSignIn() : FrameRig(deviceProfile("android"), settings()) {}

  void signIn() {
    outcomes.clear();
    GoogleLogin::login(frame, scope, note());
    // The overlay closes when the pages are done with. Settling afterwards lets the requests for
    // the token and the profile finish.
    ASSERT_TRUE(driver.waitUntil([&] { return !frame.overlays.current(); }));
    driver.settle();
  }

  // The ampersand shows whether the token is escaped in a query: it has to be sent as t%261, or it
  // would end the parameter after "t".
  const test::ScriptedReply token{R"({"access_token":"t&1"})"};
  const test::ScriptedReply profile{R"({"emails":[{"value":"ada@example.com"}]})"};
};

TEST_F(GoogleSignIn, TradesTheCodeForATokenAndAProfile) {
  // The code arrives escaped, among other parameters and before a fragment. It is decoded to "4/a
  // b&c" and escaped anew for the token request, where the space becomes %20 in place of the plus.
  serve("/approval", "/home?state=1&code=4%2Fa+b%26c#", token, profile);
  signIn();

  EXPECT_THAT(requests(),
              ElementsAre("GET /o/oauth2/auth?redirect_uri=home&response_type=code&client_id=client"
                          "&scope=email+profile&approval_prompt=force&access_type=offline",
                          "POST /oauth2/v4/token?code=4%2fa%20b%26c&client_id=client&client_secret=secret"
                          "&redirect_uri=home&grant_type=authorization_code",
                          "GET /plus/v1/people/me?access_token=t%261"));
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].value().email, "ada@example.com");
  EXPECT_EQ(outcomes[0]->token, "t&1");
  EXPECT_EQ(stringAt(outcomes[0]->profile.json(), "access_token"), "t&1");
}

// In the second case the authorization page leads straight home with a code, without an approval
// between, and the code is not used. The requests confirm that neither case got as far as asking
// for a token.
TEST_F(GoogleSignIn, EndsWithNothingUnlessTheUserApproves) {
  for (const auto& [firstStep, answer] :
       {std::pair("/approval", "/home?error=access_denied"), std::pair("/home?code=1", "/home?code=1")}) {
    serve(firstStep, answer, token, profile);
    signIn();
    EXPECT_TRUE(endedOnceWithNothing()) << firstStep;
  }
  EXPECT_THAT(requests(), testing::Each(testing::StartsWith("GET /o/oauth2/auth")));

  outcomes.clear();
  GoogleLogin::login(frame, scope, note());
  // Closing the overlay by hand is the third way to end without an account, and must also answer
  // exactly once.
  frame.overlays.hideOverlay();
  driver.settle();
  EXPECT_TRUE(endedOnceWithNothing());
}

// The token request fails, then the profile request, and then the profile lists no address. Each
// brings the same alert and, unlike Facebook's, no call of the handler at all.
TEST_F(GoogleSignIn, AFailedRequestOrAMissingAddressOnlyAlerts) {
  const test::ScriptedReply dropped{.fault = test::ScriptedReply::Fault::Drop};
  const test::ScriptedReply nameless{R"({"emails":[]})"};
  for (const auto& [tokenReply, profileReply] :
       {std::pair(dropped, profile), std::pair(token, dropped), std::pair(token, nameless)}) {
    serve("/approval", "/home?code=1", tokenReply, profileReply);
    signIn();
    driver.expect(noEmailTitle);
    // The alert is closed so that the next pass can't find the old one in place of its own.
    driver.tap("OK");
    EXPECT_TRUE(outcomes.empty());
  }
}

class SocialButton : public FrameRig {};

// The second tap finds the button by its label but must not count, so a disabled button stays
// visible. Of the four modes, only registration and login show it.
TEST_F(SocialButton, AnswersWhileEnabledAndShowsInTwoModes) {
  int releases = 0;
  auto& button =
      stage.add<SocialLoginButton>(frame, {.label = "google_login", .onRelease = [&] { ++releases; }});
  button.setPosition(frame.metrics.center());
  driver.tap("Log in with Google");
  button.setEnabled(false);
  driver.tap("Log in with Google");
  EXPECT_EQ(releases, 1);

  using enum LoginMode;
  for (const LoginMode mode : {Recovery, Registration, ResetPassword, Login}) {
    button.updateStatus(mode);
    EXPECT_EQ(driver.sees("Log in with Google"), mode == Registration || mode == Login);
  }
}

}  // namespace
}  // namespace zelvo
