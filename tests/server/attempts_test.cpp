#include "server/attempts.h"

#include <gmock/gmock.h>

#include "server/http.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;

TEST(Attempts, AFewGoFreelyThenEachWaitsTwiceAsLongUpToABound) {
  Attempts attempts;
  const auto start = Attempts::Clock::now();
  auto now = start;
  const auto tryAfterWaiting = [&] {
    now += attempts.waitFor("ada", now);
    attempts.count("ada", now);
    return attempts.waitFor("ada", now);
  };
  const std::chrono::seconds waits[] = {0s, 0s, 0s, 0s, 30s, 60s, 120s, 240s, 480s, 900s, 900s};
  for (const auto wait : waits) EXPECT_EQ(tryAfterWaiting(), wait);
  EXPECT_EQ(attempts.waitFor("bea", now), 0s);

  // What is waited counts, and a quarter of an hour with no try once the wait is over begins the count again.
  EXPECT_EQ(attempts.waitFor("ada", now + 300s), 600s);
  EXPECT_EQ(attempts.waitFor("ada", now + 15min), 0s);
  attempts.count("ada", now + 30min);
  EXPECT_EQ(attempts.waitFor("ada", now + 30min), 0s);

  attempts.forget("ada");
  for (int count = 0; count < 4; ++count) attempts.count("ada", now);
  EXPECT_EQ(attempts.waitFor("ada", now), 0s);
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
