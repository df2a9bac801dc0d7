/*
 * Tests the engine's HTTP client against a scripted server on this machine: what it sends, how it
 * reports failures, and where it lets connections go. A test scripts the replies, sends a request
 * and then turns Qt's events and the engine's loop until the completion has come. Timeouts run on
 * the loop's virtual clock, so thirty seconds pass at once. The tests about reach also compare the
 * recorded name lookups and connections, since a refused request and one that merely failed look
 * the same to the caller.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/reaching.h"
#include "support/rig.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

using Fault = test::ScriptedReply::Fault;
using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Network : public Rig {
 protected:
  HttpReply exchange(const HttpRequest& request) { return exchange(engine.http, request); }

  HttpReply exchange(Http& http, const HttpRequest& request) {
    std::optional<HttpReply> reply;
    http.send(scope, request, [&](const HttpReply& outcome) { reply = outcome; });
    // The completion writes to a local variable, which is still empty right after the call if the
    // reply is delivered later on the loop.
    EXPECT_FALSE(reply) << "a completion must not run inside the call";
    settle(http);
    // If no reply came in time, value() throws and the test fails here.
    return reply.value();
  }

  /// The driver waits only for the engine's own requests.
  void settle(const Http& http) {
    // Real time limits the wait, as the server answers in real time. The loop is advanced by
    // nothing, which lets it deliver what is due without bringing a timeout closer.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (http.pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
      driver.remote().processEvents(1ms);
      loop.advance(0ms);
    }
    driver.settle();
  }

  // The server keeps the requests it has received, so this waits for the first one of a test and
  // returns at once after that.
  void awaitRequest() {
    while (server.requests().empty()) driver.remote().processEvents(1ms);
  }

  test::ScriptedServer server;
};

TEST_F(Network, SendsTheQueryAndTheBodyByteForByte) {
  server.answerWith({.body = "no", .status = 403});
  // The escapes are in lower case, and some stand for characters that need none, such as %2e for a
  // full stop. A client that normalised the address would change them, and the target would no
  // longer match.
  const std::string target = "/function/Op?a=b%2ec%40d%c3%a9%2d%20&e=nil";
  const HttpReply reply =
      exchange({.method = HttpRequest::Method::Post, .url = server.url() + target, .body = "x=%2e"});
  EXPECT_EQ(reply.status, 403);
  EXPECT_EQ(reply.body, "no");
  EXPECT_EQ(server.requests().at(0).target, target);
  EXPECT_EQ(server.requests().at(0).body, "x=%2e");
}

TEST_F(Network, SendsAFileAsAMultipartForm) {
  // The length is given because the bytes contain a zero, at which the string would otherwise end
  // after "a". The line break at the end must survive next to the one that precedes the boundary.
  const std::string bytes("a\0\r\n", 4);
  exchange(HttpRequest::multipart(server.url(), {"Zip", "manifest.zip", "application/zip", bytes}));
  const auto request = server.requests().at(0);
  // sizeof counts the literal's closing zero, which makes up for the "=" that follows: 29
  // characters and one more skip 30, and the boundary itself is left.
  const std::string boundary =
      request.headers.at("content-type").substr(sizeof "multipart/form-data; boundary");
  EXPECT_EQ(request.body,
            "--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"Zip\"; filename=\"manifest.zip\"\r\n"
                "Content-Type: application/zip\r\n\r\n" +
                bytes + "\r\n--" + boundary + "--\r\n");
}

TEST_F(Network, HoldsTheCompletionWithoutCopyingIt) {
  // A completion may hold a whole document, which every copy would copy too.
  struct Counted {
    explicit Counted(int& copies) : copies(&copies) {}
    // Copies share the status and the counter, so a reply given to one copy can be read through
    // another, and each copy made is counted wherever it happens.
    Counted(const Counted& other) : copies(other.copies), status(other.status) { ++*copies; }
    Counted(Counted&&) noexcept = default;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() = default;
    void operator()(const HttpReply& reply) const { *status = reply.status; }

    int* copies;
    std::shared_ptr<int> status = std::make_shared<int>(-1);
  };
  server.answerWith({.body = "{}"});
  int copies = 0;
  const Counted done(copies);
  const auto status = done.status;
  engine.http.send(scope, {.url = server.url()}, std::function<void(const HttpReply&)>(Counted(done)));
  // Handing the completion over may copy it. Counting starts afresh here, so what is measured is
  // the time from holding it to calling it.
  copies = 0;
  driver.settle();
  EXPECT_EQ(*status, 200);
  EXPECT_EQ(copies, 0);
}

TEST_F(Network, AFailedDownloadKeepsTheFileThatWasThere) {
  const Path file = dataFolder / "picture";
  const auto download = [&](const std::string& url) {
    std::optional<bool> saved;
    engine.http.download(scope, url, file, [&](bool outcome) { saved = outcome; });
    driver.settle();
    return saved.value();
  };
  server.answerWith({.body = test::onePixel});
  EXPECT_TRUE(download(server.url()));
  // Four ways to fail after a good download: an error status, a success whose body is no picture,
  // a body that breaks off, and a connection that is dropped. None may touch the file saved
  // before.
  for (const test::ScriptedReply& reply : {test::ScriptedReply{.body = "P1 1 1 1", .status = 404},
                                           {.body = "<html>Sign in to this hotspot</html>"},
                                           {.body = "P1 1 1 1", .fault = Fault::CutShort},
                                           {.fault = Fault::Drop}}) {
    server.answerWith(reply);
    EXPECT_FALSE(download(server.url()));
  }
  // An address that isn't a web address is refused too, even though it names a local file.
  EXPECT_FALSE(download("file:///etc/passwd"));
  EXPECT_EQ(readFile(file), test::onePixel);
}

TEST_F(Network, AStalledTransferFailsAfterThirtySeconds) {
  server.answerWith({.fault = Fault::Stall});
  std::optional<HttpReply> reply;
  engine.http.send(scope, {.url = server.url()}, [&](const HttpReply& outcome) { reply = outcome; });
  // The request must be with the server before the clock moves, so that the thirty seconds pass
  // while a transfer is stalled. After 29 nothing has been reported, and one more ends it.
  awaitRequest();
  loop.advance(29s);
  EXPECT_FALSE(reply);
  loop.advance(1s);
  EXPECT_TRUE(reply.value().isNetworkError());
  EXPECT_EQ(engine.http.pendingCount(), 0);
}

TEST_F(Network, AReplyAfterRemovalIsDropped) {
  server.answerWith({.fault = Fault::Stall});
  auto& screen = stage.add<Group>();
  // The screen is the request's lifetime, and removing it must silence the completion although the
  // server still answers.
  engine.http.send(screen, {.url = server.url()}, [](const HttpReply&) { ADD_FAILURE(); });
  awaitRequest();
  screen.remove();
  server.releaseStalled();
  // A further request turns the loop, which gives the released reply a chance to arrive and fail
  // the test.
  EXPECT_TRUE(exchange({.url = "http://127.0.0.1:1"}).isNetworkError());
}

TEST_F(Network, TheProbeTellsAnOpenPortFromAClosedOne) {
  std::map<int, bool> reached;
  for (const int port : {server.port(), 1}) {
    // The port is captured by value, since the loop variable is gone by the time the outcome
    // comes. Outcomes are kept by port because the probes may end in either order.
    engine.http.probe(scope, "127.0.0.1", port, 3s, [&, port](bool outcome) { reached[port] = outcome; });
  }
  driver.settle();
  EXPECT_EQ(reached, (std::map<int, bool>{{1, false}, {server.port(), true}}));
}

TEST_F(Network, KeepsToThisMachineWithoutAskingANameServer) {
  // A lookup would answer on Qt's thread, which no turn of the virtual clock waits for.
  for (const char* url : {"https://zelvo.invalid/x", "http://192.0.2.1/", "http://[2001:db8::1]:80/",
                          "http://127.0.0.1.invalid/"}) {
    std::optional<HttpReply> reply;
    engine.http.send(scope, {.url = url}, [&](const HttpReply& outcome) { reply = outcome; });
    // One turn that takes no time must be enough, as a refusal needs no answer from the network.
    loop.advance(0ms);
    EXPECT_TRUE(reply && reply->isNetworkError()) << url;
  }
  std::optional<bool> reached;
  engine.http.probe(scope, "192.0.2.1", 80, 3s, [&](bool outcome) { reached = outcome; });
  loop.advance(0ms);
  EXPECT_EQ(reached, false);

  server.answerWith({.body = "here"});
  for (const char* host : {"127.0.0.1", "localhost"}) {
    EXPECT_EQ(exchange({.url = fmt::format("http://{}:{}/", host, server.port())}).body, "here") << host;
  }
}

TEST_F(Network, LocalhostIsThisMachineWithoutALookupWhateverTheReach) {
  server.answerWith({.body = "here"});
  Http anywhere(loop, Reach::Internet);
  // Discards what was recorded so far, so that the later call tells of these requests alone.
  test::takeReaching();
  for (Http* http : {&engine.http, &anywhere}) {
    // A closing dot and capitals still name this machine.
    for (const char* host : {"localhost", "localhost.", "LocalHost"}) {
      EXPECT_EQ(exchange(*http, {.url = fmt::format("http://{}:{}/", host, server.port())}).body, "here")
          << host;
      std::optional<bool> reached;
      http->probe(scope, host, server.port(), 3s, [&](bool outcome) { reached = outcome; });
      settle(*http);
      EXPECT_EQ(reached, true) << host;
    }
  }
  const test::Reaching reaching = test::takeReaching();
  EXPECT_THAT(reaching.lookups, IsEmpty());
  // Each holds for an empty list as well, so the list must also be shown to have something in it.
  EXPECT_THAT(reaching.connections, AllOf(Not(IsEmpty()), Each(StartsWith("127.0.0.1:"))));
  // The server still learns the name that it was asked by.
  EXPECT_EQ(server.requests().back().headers.at("host"), fmt::format("localhost:{}", server.port()));
}

TEST_F(Network, KeepsToThisMachineWhenRedirectedWithoutTryingElsewhere) {
  const std::map<std::string, std::string> targets = {{"/near", server.url() + "/here"},
                                                      {"/ip4", "http://192.0.2.1:81/"},
                                                      {"/ip6", "http://[2001:db8::1]:81/"},
                                                      {"/name", "https://zelvo.invalid/"},
                                                      {"/local", "http://localhost:1/"}};
  // The server's thread keeps a copy, since it may read it after the test's last request.
  server.setScript([targets](const test::ReceivedRequest& request) {
    if (request.path() == "/here") return test::ScriptedReply{.body = "followed"};
    return test::ScriptedReply{.status = 302, .location = targets.at(request.path())};
  });
  test::takeReaching();
  // Shows that a redirection within this machine is followed, so the failures below aren't those
  // of a client that follows none.
  EXPECT_EQ(exchange({.url = server.url() + "/near"}).body, "followed");
  // Each is refused before anything goes there. The tests run without a network, so a connection that
  // was tried would fail as well: what tells the two apart is where connections went.
  // Qt would look up even "localhost" there.
  for (const char* elsewhere : {"/ip4", "/ip6", "/name", "/local"}) {
    EXPECT_TRUE(exchange({.url = server.url() + elsewhere}).isNetworkError()) << elsewhere;
  }
  const test::Reaching reaching = test::takeReaching();
  EXPECT_THAT(reaching.lookups, IsEmpty());
  EXPECT_THAT(reaching.connections, AllOf(Not(IsEmpty()), Each(StartsWith("127.0.0.1:"))));
}

TEST_F(Network, FollowsARedirectionAsItWouldTheFirstAddressWhateverTheReach) {
  const std::string here = fmt::format("http://localhost:{}/here", server.port());
  server.setScript([here](const test::ReceivedRequest& request) {
    if (request.path() == "/here") return test::ScriptedReply{.body = request.method + " followed"};
    // A 303 turns the POST into a GET, while the 307 below keeps the method. Its location is a
    // bare path, to be resolved against the address that was asked.
    if (request.path() == "/see-other") return test::ScriptedReply{.status = 303, .location = here};
    if (request.path() == "/kept") return test::ScriptedReply{.status = 307, .location = "/here"};
    // Any other path leads to /round, which leads to itself.
    return test::ScriptedReply{.status = 302, .location = "/round"};
  });
  Http anywhere(loop, Reach::Internet);
  test::takeReaching();
  for (Http* http : {&engine.http, &anywhere}) {
    EXPECT_EQ(exchange(*http, {.method = HttpRequest::Method::Post, .url = server.url() + "/see-other"}).body,
              "GET followed");
    EXPECT_EQ(exchange(*http, {.method = HttpRequest::Method::Post, .url = server.url() + "/kept"}).body,
              "POST followed");
    // A redirection that leads back to itself ends.
    EXPECT_TRUE(exchange(*http, {.url = server.url() + "/round"}).isNetworkError());
  }
  const test::Reaching reaching = test::takeReaching();
  EXPECT_THAT(reaching.lookups, IsEmpty());
  EXPECT_THAT(reaching.connections, Each(StartsWith("127.0.0.1:")));
}

}  // namespace
}  // namespace zelvo
