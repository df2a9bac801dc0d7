// The HTTP layer under clients that are slow, silent, crowded or sparing with their line ends: every whole
// request is answered, and nobody waits for another's deadline.
#include "server/http_server.h"

#include <filesystem>
#include <future>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/bare_connection.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

Response echo(const Request& request) {
  return {.body = "served " + request.path + (request.body.empty() ? "" : " " + request.body)};
}

/// A server on any free port, answering with `handler`.
std::unique_ptr<HttpServer> serving(const ServingLimits& limits, const HttpServer::Handler& handler = echo,
                                    const HttpServer::IsSlow& isSlow = {}) {
  auto server = std::make_unique<HttpServer>(limits);
  EXPECT_FALSE(server->listen("127.0.0.1", 0));
  server->serve(handler, isSlow);
  return server;
}

std::string page(int port, std::string_view path) {
  return Connection(port).exchange(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
}

std::size_t openDescriptors() {
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return std::distance(begin(entries), end(entries));
}

using Connections = std::vector<std::unique_ptr<Connection>>;

Connections connect(int port, std::size_t count, std::string_view sending = {}) {
  Connections made;
  for (std::size_t index = 0; index < count; ++index) {
    made.push_back(std::make_unique<Connection>(port));
    if (!sending.empty()) {
      EXPECT_TRUE(made.back()->send(sending));
    }
  }
  return made;
}

/// Neither answered nor closed so far.
void expectWaiting(const Connections& connections) {
  for (const auto& connection : connections) EXPECT_TRUE(connection->waiting());
}

void expectAnswered(const Connections& connections, std::string_view expected) {
  for (const auto& connection : connections) EXPECT_THAT(connection->reply(), HasSubstr(expected));
}

/// Sends `bytes` one at a time with `pause` between them, until the server closes the connection.
std::future<void> trickle(const Connection& connection, std::string bytes, std::chrono::milliseconds pause) {
  return std::async(std::launch::async, [&connection, bytes = std::move(bytes), pause] {
    for (const char byte : bytes) {
      if (!connection.send({&byte, 1})) return;
      std::this_thread::sleep_for(pause);
    }
  });
}

/// A handler that holds the requests for one path until `release`, or for half a minute should a test fail
/// to release them, and answers the rest at once.
class Holding {
 public:
  explicit Holding(std::string path) : path_(std::move(path)) {}

  Response operator()(const Request& request) {
    if (request.path == path_) {
      started_.count_down();
      released_.wait_for(30s);
    }
    return echo(request);
  }
  void awaitStart() { started_.wait(); }
  void release() { release_.set_value(); }

 private:
  std::string path_;
  std::latch started_{1};
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

TEST(ServerHeads, AHeadThatHasntComeWholeByTheDeadlineIsAnswered408) {
  constexpr auto deadline = 1s;
  const auto server = serving({.requestDeadline = deadline});
  const auto begun = std::chrono::steady_clock::now();
  const Connection half(server->port());
  EXPECT_TRUE(half.send("GET /half HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  // Each byte comes well within any limit on one read, and the whole would take eight seconds.
  const Connection trickling(server->port());
  const auto trickled = trickle(
      trickling, "GET /trickling HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(360, 'x'), 20ms);
  const Connection silent(server->port());

  EXPECT_THAT(half.reply(), StartsWith("HTTP/1.1 408 "));
  EXPECT_THAT(trickling.reply(), StartsWith("HTTP/1.1 408 "));
  // Before the trickle could have ended: its bytes don't put the deadline off.
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 6s);
  // One that sent nothing, such as a browser's spare connection, is closed without a word.
  EXPECT_EQ(silent.reply(), "");
  EXPECT_GE(std::chrono::steady_clock::now() - begun, deadline);
}

TEST(ServerHeads, AHeadInTimeIsServedHoweverItComes) {
  constexpr auto deadline = 1s;
  const auto server = serving({.requestDeadline = deadline});
  EXPECT_THAT(page(server->port(), "/whole"), HasSubstr("served /whole"));
  // Its end comes in two pieces.
  const Connection split(server->port());
  EXPECT_TRUE(split.send("GET /split HTTP/1.1\r\n\r"));
  std::this_thread::sleep_for(deadline / 3);
  EXPECT_THAT(split.exchange("\n"), HasSubstr("served /split"));
}

TEST(ServerHeads, LinesMayEndInALineFeedAlone) {
  // Were the end of such a head missed, the deadline would answer it.
  const auto server = serving({.requestDeadline = 30s});
  const std::pair<const char*, const char*> cases[] = {
      {"GET /faq HTTP/1.1\nHost: x\n\n", "served /faq"},
      {"GET /mixed HTTP/1.1\r\nHost: x\n\r\n", "served /mixed"},
      {"POST /form HTTP/1.1\nContent-Length: 3\nContent-Type: text/plain\n\nabc", "served /form abc"},
  };
  for (const auto& [request, expected] : cases) {
    const auto reply = Connection(server->port()).exchange(request);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 ")) << request;
    EXPECT_THAT(reply, HasSubstr(expected)) << request;
  }
}

TEST(ServerCrowds, AWholeRequestIsAnsweredHoweverManySilentConnectionsCrowdIn) {
  constexpr std::size_t limit = 16;
  HttpServer server({.arrivingLimit = limit});
  ASSERT_FALSE(server.listen("127.0.0.1", 0));
  // All of it waits in the kernel before the silent ones, as when the server was held up for a while.
  const Connection whole(server.port());
  ASSERT_TRUE(whole.send("GET /whole HTTP/1.1\r\n\r\n"));
  const Connections silent = connect(server.port(), 6 * limit);
  const std::size_t before = openDescriptors();
  server.serve(echo);

  EXPECT_THAT(whole.reply(), HasSubstr("served /whole"));
  EXPECT_THAT(page(server.port(), "/page"), HasSubstr("served /page"));
  // The server took every silent one to reach the page, and keeps no more than its limit of them; the one
  // that answered the page may be closing still.
  EXPECT_LE(openDescriptors(), before + limit + 1);
  const auto waiting =
      std::ranges::count_if(silent, [](const auto& connection) { return connection->waiting(); });
  EXPECT_LE(waiting, limit);
}

TEST(ServerCrowds, ConnectionsWhoseHeadsHaveComeAreNeverTurnedAwayForRoom) {
  constexpr std::size_t limit = 4;
  const auto server = serving({.arrivingLimit = limit});
  const Connections uploading = connect(server->port(), limit,
                                        "POST /upload HTTP/1.1\r\nContent-Length: 4\r\nContent-Type: "
                                        "text/plain\r\nExpect: 100-continue\r\n\r\n");
  // Once the server has read their heads.
  constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
  for (const auto& connection : uploading) EXPECT_EQ(connection->take(goOn.size()), goOn);
  const Connections silent = connect(server->port(), 2 * limit);
  const Connection later(server->port());
  EXPECT_TRUE(later.send("GET /later HTTP/1.1\r\n\r\n"));
  expectWaiting(uploading);
  for (const auto& connection : uploading) EXPECT_TRUE(connection->send("abcd"));
  expectAnswered(uploading, "served /upload abcd");
  // Once there was room again, the kernel's backlog handed on the newer ones.
  EXPECT_THAT(later.reply(), HasSubstr("served /later"));
}

TEST(ServerBodies, BodiesThatComeSlowlyOrNeverHoldNoWorker) {
  const auto server = serving({.requestDeadline = 60s, .workerCount = 2});
  const Connections slow = connect(
      server->port(), 8, "POST /slow HTTP/1.1\r\nContent-Length: 10\r\nContent-Type: text/plain\r\n\r\nabc");
  // Long enough for the server to have read their heads, which a worker would then wait on.
  std::this_thread::sleep_for(200ms);

  EXPECT_THAT(page(server->port(), "/page"), HasSubstr("served /page"));
  // The page didn't wait for any of them to be given up on.
  expectWaiting(slow);
  for (const char byte : std::string_view("defghij")) {
    for (const auto& connection : slow) EXPECT_TRUE(connection->send({&byte, 1}));
    std::this_thread::sleep_for(20ms);
  }
  expectAnswered(slow, "served /slow abcdefghij");
}

TEST(ServerBodies, OneDeadlineHoldsForTheHeadAndTheBody) {
  const auto server = serving({.requestDeadline = 1s, .uploadAllowance = 1 << 20});
  const auto begun = std::chrono::steady_clock::now();
  const Connection missing(server->port());
  EXPECT_TRUE(missing.send("POST /missing HTTP/1.1\r\nContent-Length: 10\r\n\r\n"));
  // Its body would take eight seconds.
  const Connection trickling(server->port());
  EXPECT_TRUE(trickling.send("POST /trickling HTTP/1.1\r\nContent-Length: 400\r\n\r\n"));
  const auto trickled = trickle(trickling, std::string(400, 'x'), 20ms);
  EXPECT_THAT(missing.reply(), StartsWith("HTTP/1.1 408 "));
  EXPECT_THAT(trickling.reply(), StartsWith("HTTP/1.1 408 "));
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 6s);
}

/// The replies that have come and weren't taken before, waiting up to half a minute for `expected` of them.
std::vector<std::string> repliesSoFar(std::vector<std::future<std::string>>& replies, std::size_t expected) {
  const auto came = [](const std::future<std::string>& reply) {
    return reply.valid() && reply.wait_for(0s) == std::future_status::ready;
  };
  const auto givingUp = std::chrono::steady_clock::now() + 30s;
  while (std::ranges::count_if(replies, came) < static_cast<std::ptrdiff_t>(expected) &&
         std::chrono::steady_clock::now() < givingUp) {
    std::this_thread::sleep_for(10ms);
  }
  // Time for one too many to come.
  std::this_thread::sleep_for(200ms);
  std::vector<std::string> taken;
  for (auto& reply : replies) {
    if (came(reply)) taken.push_back(reply.get());
  }
  return taken;
}

TEST(ServerQueue, ARequestBeyondTheQueueIsToldWhenToComeBack) {
  constexpr std::size_t queueLimit = 2;
  constexpr std::size_t beyond = 3;
  Holding holding("/hold");
  const auto server = serving({.workerCount = 1, .queueLimit = queueLimit}, std::ref(holding));
  const Connection held(server->port());
  EXPECT_TRUE(held.send("GET /hold HTTP/1.1\r\n\r\n"));
  holding.awaitStart();

  const Connections queued = connect(server->port(), queueLimit + beyond, "GET /queued HTTP/1.1\r\n\r\n");
  std::vector<std::future<std::string>> replies;
  for (const auto& connection : queued) {
    replies.push_back(std::async(std::launch::async, [&connection] { return connection->reply(); }));
  }
  EXPECT_THAT(repliesSoFar(replies, beyond),
              AllOf(SizeIs(beyond), Each(AllOf(StartsWith("HTTP/1.1 503 "), HasSubstr("Retry-After: ")))));
  holding.release();
  EXPECT_THAT(held.reply(), HasSubstr("served /hold"));
  EXPECT_THAT(repliesSoFar(replies, queueLimit),
              AllOf(SizeIs(queueLimit), Each(HasSubstr("served /queued"))));
}

TEST(ServerQueue, SlowRequestsKeepToWorkersOfTheirOwn) {
  Holding holding("/slow");
  const auto server = serving({.workerCount = 1, .slowWorkerCount = 1}, std::ref(holding),
                              [](std::string_view path) { return path == "/slow"; });
  const Connection first(server->port());
  EXPECT_TRUE(first.send("POST /slow HTTP/1.1\r\n\r\n"));
  holding.awaitStart();
  // Also as the routes see the path, once it is decoded.
  const Connections others = connect(server->port(), 3, "POST /sl%6Fw?x=1 HTTP/1.1\r\n\r\n");

  for (int view = 0; view < 3; ++view) EXPECT_THAT(page(server->port(), "/page"), HasSubstr("served /page"));
  expectWaiting(others);
  holding.release();
  EXPECT_THAT(first.reply(), HasSubstr("served /slow"));
  expectAnswered(others, "served /slow");
}

}  // namespace
}  // namespace zelvo::server
