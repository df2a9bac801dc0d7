#include "server/attempts.h"

#include <array>
#include <vector>

#include <gmock/gmock.h>

#include "server/http.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;

/// A wrong password by `who` alone.
void guess(Attempts& attempts, const std::string& who, Attempts::Clock::time_point now) {
  auto attempt = attempts.admit(std::array{who}, now);
  ASSERT_TRUE(attempt) << who;
  attempt->wasAGuess();
}

TEST(Attempts, AFewGoFreelyThenEachWaitsTwiceAsLongUpToABound) {
  Attempts attempts;
  const auto start = Attempts::Clock::now();
  auto now = start;
  const auto tryAfterWaiting = [&] {
    now += attempts.waitFor("ada", now);
    guess(attempts, "ada", now);
    return attempts.waitFor("ada", now);
  };
  const std::chrono::seconds waits[] = {0s, 0s, 0s, 0s, 30s, 60s, 120s, 240s, 480s, 900s, 900s};
  for (const auto wait : waits) EXPECT_EQ(tryAfterWaiting(), wait);
  EXPECT_EQ(attempts.waitFor("bea", now), 0s);

  // What is waited counts, and a quarter of an hour with no try once the wait is over begins the count again.
  EXPECT_EQ(attempts.waitFor("ada", now + 300s), 600s);
  EXPECT_EQ(attempts.waitFor("ada", now + 15min), 0s);
  guess(attempts, "ada", now + 30min);
  EXPECT_EQ(attempts.waitFor("ada", now + 30min), 0s);

  attempts.forget("ada");
  for (int count = 0; count < 4; ++count) guess(attempts, "ada", now);
  EXPECT_EQ(attempts.waitFor("ada", now), 0s);
}

TEST(Attempts, AttemptsSideBySideCantAllPassTheCheckBeforeTheFirstIsKnown) {
  Attempts attempts;
  const auto now = Attempts::Clock::now();
  const std::array<std::string, 2> guesser{"account ada", "client 192.0.2.1"};
  for (int wrong = 0; wrong < 4; ++wrong) attempts.admit(guesser, now)->wasAGuess();

  // The fifth may go; while it is out, it counts as failed.
  auto fifth = attempts.admit(guesser, now);
  ASSERT_TRUE(fifth);
  EXPECT_FALSE(attempts.admit(guesser, now));
  EXPECT_FALSE(attempts.admit(std::array<std::string, 1>{"client 192.0.2.1"}, now));
  EXPECT_EQ(attempts.waitFor(guesser, now), 30s);
  // Ended as no guess, it is taken back: the right password, or an address without an account.
  fifth.reset();
  EXPECT_EQ(attempts.waitFor(guesser, now), 0s);
  attempts.admit(guesser, now)->wasAGuess();
  EXPECT_EQ(attempts.waitFor(guesser, now), 30s);

  // Nobody who has failed yet: a crowd behind one address all signing in at once goes.
  const std::array<std::string, 1> office{"client 198.51.100.7"};
  std::vector<Attempts::Attempt> crowd;
  for (int person = 0; person < 8; ++person) {
    auto attempt = attempts.admit(office, now);
    ASSERT_TRUE(attempt) << person;
    crowd.push_back(std::move(*attempt));
  }
  crowd.clear();
  EXPECT_EQ(attempts.waitFor(office, now), 0s);

  // A sign-in that succeeds forgets the account while another attempt on it is still out.
  auto out = attempts.admit(std::array<std::string, 1>{"account bea"}, now);
  guess(attempts, "account bea", now);
  attempts.forget("account bea");
  out->wasAGuess();
  out.reset();
  EXPECT_EQ(attempts.waitFor("account bea", now), 0s);
}

TEST(Attempts, TheClientIsTheForwardedOneOnlyWhenAProxyOnThisMachineForwardsIt) {
  const struct {
    const char* peer;
    const char* forwardedFor;
    const char* client;
  } cases[] = {
      {"192.0.2.1", "", "192.0.2.1"},
      {"192.0.2.1", "198.51.100.7", "192.0.2.1"},
      {"127.0.0.1", "", "127.0.0.1"},
      {"127.0.0.1", "198.51.100.7", "198.51.100.7"},
      {"127.0.0.1", "203.0.113.9, 198.51.100.7", "198.51.100.7"},
      {"::1", "2001:db8::1", "2001:db8::1"},
      {"::ffff:127.0.0.1", " 198.51.100.7 ", "198.51.100.7"},
      {"127.0.0.1", "198.51.100.7, ", "127.0.0.1"},
  };
  for (const auto& [peer, forwardedFor, client] : cases) {
    EXPECT_EQ(clientOf(peer, forwardedFor), client) << peer << " for " << forwardedFor;
  }
}

}  // namespace
}  // namespace zelvo::server
