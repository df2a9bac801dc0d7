/*
 * Checks sign-in, registration, password resets and address changes by calling a running backend
 * over HTTP and comparing the error codes of its replies. The fixture has already registered
 * maker, whose password is "secret-1", and visitor is a second client with no part in that login.
 * Reset tests take the link from the mail the backend writes to its outbox and send back the token
 * at its end. A test that alters the options has to restart the backend before they count.
 */
#include "base/text.h"
#include "server/backend_fixture.h"

namespace zelvo::server {
namespace {

class ServerAccounts : public BackendTest {
 protected:
  Json logIn(const std::string& name, const std::string& password) const {
    return visitor.call("UserDeviceLogin", {{"UserName", name}, {"UserPassword", password}});
  }

  // The reset token travels in the UserGuid field, where other calls carry the account's id.
  Json changePassword(const std::string& token, const std::string& password,
                      const std::string& name = "maker@example.org") const {
    return visitor.call("passwordchange",
                        {{"UserName", name}, {"UserPassword", password}, {"UserGuid", token}});
  }

  // Takes what follows the last equals sign, so it relies on the token being the link's last
  // parameter and holding no such sign itself.
  static std::string tokenOf(const std::string& link) { return split(link, '=').back(); }

  // The base constructor has started the backend by the time this member is built. Restarts keep
  // the port, so the address stays good.
  WireClient visitor{backend.url()};
};

TEST_F(ServerAccounts, ASecondDeviceSignsInWithTheAddressInAnyCase) {
  const Json reply = logIn("Maker@Example.org", "secret-1");
  EXPECT_EQ(reply["UserGuid"], maker.userGuid());
  EXPECT_EQ(reply["UserEmail"], "maker@example.org");
  // The second device gets a token of its own, and the two checks below show that both tokens hold
  // side by side.
  EXPECT_NE(reply["DeviceToken"], maker.deviceToken());
  EXPECT_THAT(maker.call("CheckDeviceToken", {{"DeviceToken", reply["DeviceToken"]}}), isGranted());
  EXPECT_THAT(maker.call("CheckDeviceToken"), isGranted());

  EXPECT_THAT(logIn("maker@example.org", "secret-2"), isRefused(ErrorCode::WrongPassword));
  EXPECT_THAT(logIn("nobody@example.org", "secret-1"), isRefused(ErrorCode::UnknownAddress));
  // Quotes and SQL in the name are plain text to the lookup, which just finds no such account.
  EXPECT_THAT(logIn("' OR 1=1 --", "secret-1"), isRefused(ErrorCode::UnknownAddress));
}

TEST_F(ServerAccounts, WrongPasswordsMakeTheNextTriesWaitWhoeverTriesThem) {
  for (int wrong = 0; wrong < 5; ++wrong) {
    ASSERT_THAT(logIn("maker@example.org", "secret-9"), isRefused(ErrorCode::WrongPassword));
  }
  // The password is right this time, yet five wrong ones before it make this sixth try wait. It is
  // posted by hand to see the HTTP status and the retry header as well as the body.
  const auto tooMany =
      test::post(backend.url() + "/function/UserDeviceLogin",
                 "UserName=maker%40example.org&UserPassword=secret-1", "application/x-www-form-urlencoded");
  EXPECT_EQ(tooMany.status, 429);
  const Json refusal = parseJson(tooMany.body).value();
  EXPECT_THAT(refusal, isRefused(ErrorCode::TooManyTries));
  // A missing field becomes 0 and so fails the next check.
  const auto wait = integerAt(refusal, "RetryAfter").value_or(0);
  EXPECT_GT(wait, 0);
  // The wait after the fifth wrong try is 30 seconds, and part of it may have passed already.
  EXPECT_LE(wait, 30);
  EXPECT_EQ(tooMany.retryAfter, std::to_string(wait));

  // The address counts whoever tries it, and the client whatever address it tries.
  const Json fromElsewhere =
      parseJson(test::post(backend.url() + "/function/UserDeviceLogin",
                           "UserName=MAKER%40example.org&UserPassword=secret-1",
                           "application/x-www-form-urlencoded", {{"X-Forwarded-For", "198.51.100.7"}})
                    .body)
          .value();
  // Another client, and the address in capitals, but it is the same account that has to wait.
  EXPECT_THAT(fromElsewhere, isRefused(ErrorCode::TooManyTries));
  visitor.registerUser("other@example.org");
  // This account has no failed try of its own, so the refusal comes from the client's count. The
  // next line shows that the wait is checked before the address is looked up.
  EXPECT_THAT(logIn("other@example.org", "secret-1"), isRefused(ErrorCode::TooManyTries));
  EXPECT_THAT(logIn("nobody@example.org", "secret-1"), isRefused(ErrorCode::TooManyTries));
  // A device that is signed in already goes on.
  EXPECT_THAT(maker.call("CheckDeviceToken"), isGranted());
}

TEST_F(ServerAccounts, PasswordLinksAreMailedAFewTimesAWhile) {
  for (int request = 0; request < 5; ++request) {
    ASSERT_THAT(visitor.call("PasswordReset", {{"UserEmail", "maker@example.org"}}), isGranted());
  }
  EXPECT_THAT(visitor.call("PasswordReset", {{"UserEmail", "maker@example.org"}}),
              isRefused(ErrorCode::TooManyTries));
  // Five files for six requests: the refused one sent no mail.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(options.dataFolder / "outbox"), {}), 5);
}

TEST_F(ServerAccounts, RegistrationSaysWhyItRefuses) {
  // The first address differs from maker's only in case and still counts as taken. The line break
  // in the third would start a header line of its own in a mail.
  const std::pair<Pairs, ErrorCode> cases[] = {
      {{{"UserEmail", "MAKER@example.org"}, {"UserPassword", "secret-1"}}, ErrorCode::AddressTaken},
      {{{"UserEmail", "no address"}, {"UserPassword", "secret-1"}}, ErrorCode::InvalidAddress},
      {{{"UserEmail", "a@b.org\nBcc: c@d.org"}, {"UserPassword", "secret-1"}}, ErrorCode::InvalidAddress},
      {{{"UserEmail", "new@example.org"}, {"UserPassword", "short"}}, ErrorCode::InvalidPassword},
      {{{"UserEmail", "new@example.org"}, {"SocialNetwork", "any"}}, ErrorCode::NoSocialSignUp},
  };
  for (const auto& [pairs, code] : cases) {
    EXPECT_THAT(visitor.call("UserRegistration", pairs), isRefused(code));
  }
  // Still free, so the refused registrations above left no account behind.
  EXPECT_THAT(visitor.call("UserIdVerificationCheck", {{"UserName", "new@example.org"}}), isGranted());
  EXPECT_THAT(visitor.call("UserIdVerificationCheck", {{"UserName", "maker@example.org"}}),
              isRefused(ErrorCode::AddressTaken));
}

TEST_F(ServerAccounts, AChangedAddressBecomesTheLoginNameAndEndsAPendingReset) {
  stranger();
  // The link is fetched while the old address still holds, so that the change below has a pending
  // reset to end.
  const std::string link = resetLink();
  EXPECT_THAT(maker.call("ChangeUserData", {{"UserEmail", "stranger@example.org"}}),
              isRefused(ErrorCode::AddressTaken));
  EXPECT_THAT(maker.call("ChangeUserData", {{"UserEmail", "a+b@example.org"}}), isGranted());
  // Setting the address the account already has is no clash with itself.
  EXPECT_THAT(maker.call("ChangeUserData", {{"UserEmail", "a+b@example.org"}}), isGranted());

  EXPECT_EQ(maker.call("GetUserInfo")["UserEmail"], "a+b@example.org");
  EXPECT_THAT(logIn("a+b@example.org", "secret-1"), isGranted());
  EXPECT_THAT(logIn("maker@example.org", "secret-1"), isRefused(ErrorCode::UnknownAddress));
  EXPECT_EQ(fetch(link).status, 410);
}

TEST_F(ServerAccounts, AResetLinkSetsOnePasswordOfOneAccount) {
  stranger();
  const std::string link = resetLink();
  const std::string token = tokenOf(link);
  EXPECT_THAT(fetch(link).body, HasSubstr("maker@example.org"));

  // The account's own id is no substitute for a mailed token.
  EXPECT_THAT(changePassword(maker.userGuid(), "secret-2"), isRefused(ErrorCode::ResetExpired));
  EXPECT_THAT(changePassword(token, "secret-2", "stranger@example.org"), isRefused(ErrorCode::ResetExpired));
  // A password that is too short doesn't use up the token: the next line succeeds with the same
  // one, and the one after shows that success does.
  EXPECT_THAT(changePassword(token, "short"), isRefused(ErrorCode::InvalidPassword));
  EXPECT_THAT(changePassword(token, "secret-2"), isGranted());
  EXPECT_THAT(changePassword(token, "secret-3"), isRefused(ErrorCode::ResetExpired));

  EXPECT_EQ(fetch(link).status, 410);
  EXPECT_THAT(logIn("maker@example.org", "secret-1"), isRefused(ErrorCode::WrongPassword));
  EXPECT_THAT(logIn("maker@example.org", "secret-2"), isGranted());
}

TEST_F(ServerAccounts, AResetLinkExpires) {
  // A lifetime of zero means that the link has expired by the time it is used.
  options.resetLinkLifetime = {};
  restart();
  EXPECT_THAT(changePassword(tokenOf(resetLink()), "secret-2"), isRefused(ErrorCode::ResetExpired));
}

TEST_F(ServerAccounts, NoSecretIsStoredInTheClear) {
  // The full cost is what puts "m=65536" into the stored hash. The restart must come before
  // stranger registers, or no password would be hashed at that cost.
  options.passwordCost = PasswordCost::Full;
  restart();
  stranger();
  const std::string resetToken = tokenOf(resetLink());
  // The tags carry the device token, so this registration is one more way for it to reach the
  // database.
  const Json registration = {{"identifier", "push-address"},
                             {"tags", {{"DeviceToken", maker.deviceToken()}}}};
  const auto pushReply =
      test::post(backend.url() + "/api/v1/players", toJsonText(registration), "application/json");
  EXPECT_THAT(parseJson(pushReply.body).value(), isGranted());
  EXPECT_THAT(maker.call("ErrorReport", {{"errorMessage", "it broke"}}), isGranted());

  // Commits lie in the write-ahead log until it is folded into the database.
  const std::string stored = readFile(options.dataFolder / "backend.sqlite").value() +
                             readFile(options.dataFolder / "backend.sqlite-wal").value_or("");
  // These must be found first: they prove that the search reads the place where the data lies,
  // without which the absence of the secrets would prove nothing.
  for (const char* kept : {"$argon2id$v=19$m=65536", "push-address", "it broke"}) {
    EXPECT_NE(stored.find(kept), std::string::npos) << kept;
  }
  for (const std::string& secret : {std::string("secret-1"), maker.deviceToken(), resetToken}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(std::filesystem::status(options.dataFolder).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace zelvo::server
