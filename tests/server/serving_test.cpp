/*
 * Checks the server as a process and as an HTTP endpoint: starting, stopping, its options, and
 * what it answers to odd or hostile requests. Ordinary requests go through the fixture's fetch and
 * post, while malformed or unfinished ones are written byte by byte over a bare connection, since
 * a proper client wouldn't send them. Several tests restart or stop the fixture's own backend and
 * so keep its address from before. The last test needs no server and compares the error codes with
 * the translated alerts.
 */
#include <future>
#include <thread>

#include "base/folders.h"
#include "base/text.h"
#include "server/backend_fixture.h"
#include "server/bare_connection.h"

namespace zelvo::server {
namespace {

using namespace std::chrono_literals;
using ServerServing = BackendTest;

TEST_F(ServerServing, AFailedStartSaysWhy) {
  // A start gives back a reason only when it fails, so a second one that wrongly succeeded would
  // yield an empty text here. The fixture's backend already holds the port.
  LocalBackend second;
  EXPECT_THAT(second.start(options).value_or(""),
              HasSubstr(std::to_string(options.port) + " on 127.0.0.1 is already in use"));
  // The folder would lie beneath backend.sqlite, which is a file, so it can't be made.
  EXPECT_THAT(second.start({.dataFolder = options.dataFolder / "backend.sqlite" / "below"}).value_or(""),
              HasSubstr("can't open its data"));
  EXPECT_EQ(second.url(), "");
}

TEST_F(ServerServing, StoppingWaitsNeitherForIdleConnectionsNorForTheStart) {
  // Each stop comes just after its start, which the library alone could miss and then wait on for ever.
  for (int round = 0; round < 5; ++round) restart();
  // This connection sends nothing and stays open while the server is stopped.
  const Connection idle(backend.port());
  fetch(backend.url());
  const std::string url = backend.url();
  const auto begun = std::chrono::steady_clock::now();
  backend.stop();
  // The library alone would wait five seconds for the idle one.
  EXPECT_LT(std::chrono::steady_clock::now() - begun, 4s);
  // Status 0 stands for no reply at all.
  EXPECT_EQ(fetch(url).status, 0);
}

TEST_F(ServerServing, AddressesAndTilesFollowTheOptions) {
  // The address is taken before the restart and used after it, because the public one set below
  // leads nowhere in a test. The port therefore has to stay the same.
  const std::string local = backend.url();
  options.publicUrl = "https://apps.example.org/";
  options.tileUrl = "https://tiles.example.org/{z}/{x}/{y}.png";
  restart();
  // The public address ends in a slash, and the result still has just one before "preview".
  EXPECT_THAT(maker.uploadDocument(app, Json::object()),
              testing::StartsWith("https://apps.example.org/preview/"));
  EXPECT_EQ(parseJson(fetch(local + "/static/config.json").body), (Json{{"tileUrl", options.tileUrl}}));
}

TEST_F(ServerServing, AFormIsReadWhateverItsTypeAndLength) {
  // Escapes for "@", "." and "-" stand behind 20,000 characters of padding, so the sign-in
  // succeeds only if the form is read to its end and decoded, whatever its type says.
  const std::string form =
      "pad=" + std::string(20'000, 'x') + "&UserName=maker%40example%2eorg&UserPassword=secret%2d1";
  for (const char* type : {"", "text/plain", "application/json", "application/x-www-form-urlencoded"}) {
    EXPECT_THAT(parseJson(test::post(backend.url() + "/function/UserDeviceLogin", form, type).body).value(),
                isGranted())
        << type;
  }
  for (const char* operation : {"AppSession", "ErrorReport", "CheckAppVersion", "GetKestrumVersion"}) {
    // The request has neither a body nor a Content-Length, so its only field comes from the query.
    const std::string bodiless =
        "POST /function/" + std::string(operation) + "?userguid=nil HTTP/1.1\r\n\r\n";
    EXPECT_THAT(Connection(backend.port()).exchange(bodiless), HasSubstr(R"("result":true)")) << operation;
  }
}

TEST_F(ServerServing, MalformedRequestsAreRefused) {
  const std::string upload =
      "POST /function/ImageUpload HTTP/1.1\r\nContent-Length: 4\r\nContent-Type: multipart/form-data";
  // Statuses are written with a space on both sides to match the status line and not some other
  // number. A path of 8000 characters is merely not found, while 9000 is too long. A senseless
  // range is ignored and the whole page sent. The two uploads lack a boundary or any part that it
  // marks off.
  const Pairs cases = {
      {"\x01\xFF nonsense\r\n\r\n", " 400 "},
      {"GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n", " 404 "},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", " 414 "},
      {"GET /faq HTTP/1.1\r\nRange: bytes=99999-,5-6\r\n\r\n", " 200 "},
      {"GET /function/CheckAppVersion HTTP/1.1\r\n\r\n", R"("ErrorCode":102)"},
      {"POST /function/Unknown HTTP/1.1\r\n\r\n", R"("ErrorCode":102)"},
      {"POST /function/GetUserInfo?%&=&%ff%00=%zz HTTP/1.1\r\n\r\n", R"("ErrorCode":205)"},
      {"POST /api/v1/players HTTP/1.1\r\nContent-Length: 1\r\n\r\n[", R"("ErrorCode":102)"},
      {upload + "\r\n\r\njunk", R"("ErrorCode":102)"},
      {upload + "; boundary=b\r\n\r\njunk", R"("ErrorCode":102)"},
  };
  for (const auto& [request, expected] : cases) {
    // Each request gets a connection of its own, so that one the server can't read doesn't spoil
    // the next.
    EXPECT_THAT(Connection(backend.port()).exchange(request), HasSubstr(expected)) << request.substr(0, 60);
  }
}

TEST_F(ServerServing, NoPathLeavesItsFolder) {
  // Climbing is tried plainly, with escaped dots and with an escaped slash, and also by a doubled
  // slash that would make the rest an absolute path. Bare folders have to answer 404 too.
  for (const char* path :
       {"/static/../site.cpp", "/static/%2e%2e/site.cpp", "/static//etc/passwd", "/static/site",
        "/static/leaflet/../../../../etc/passwd", "/files/../backend.sqlite", "/files/..%2fbackend.sqlite",
        "/files/", "/preview/", "/app/"}) {
    EXPECT_EQ(fetch(backend.url() + path).status, 404) << path;
  }
}

TEST_F(ServerServing, EveryPageThatTheAppOpensIsThere) {
  for (const char* path :
       {"/", "/faq", "/download", "/home/privacy", "/home/terms", "/anonymous_requests/new", "/offline"}) {
    const auto page = fetch(backend.url() + path);
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_THAT(page.body, HasSubstr("class=\"card")) << path;
  }
  // Every WOFF2 font begins with these four bytes, so this shows that the file itself came and not
  // a page in its place.
  EXPECT_EQ(fetch(backend.url() + "/static/icons.woff2").body.substr(0, 4), "wOF2");
}

TEST_F(ServerServing, SimultaneousViewsAreAllCounted) {
  maker.uploadDocument(app, Json::object());
  const std::string published = maker.publish(app);
  constexpr int viewCount = 24;
  std::vector<std::future<test::WebReply>> views;
  views.reserve(viewCount);
  // The async policy gives each view a thread of its own. The default may put the work off until
  // get(), and the views would then come one after another.
  for (int view = 0; view < viewCount; ++view)
    views.push_back(std::async(std::launch::async, [&] { return fetch(published); }));
  for (auto& view : views) EXPECT_EQ(view.get().status, 200);
  // An update lost between two threads would leave the total below 24.
  EXPECT_EQ(onApp("GetAppInfo")["TotalViews"], views.size());
}

TEST_F(ServerServing, ConnectionsThatStopHalfWayThroughTheirHeadsKeepNobodyWaiting) {
  constexpr int halfOpenCount = 200;
  std::vector<std::unique_ptr<Connection>> halfOpen;
  for (int count = 0; count < halfOpenCount; ++count) {
    halfOpen.push_back(std::make_unique<Connection>(backend.port()));
    // The head breaks off inside a header, without the empty line that ends it, so the server has
    // to go on waiting for the rest.
    EXPECT_TRUE(halfOpen.back()->send("GET /faq HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: "));
  }
  // Long enough for the server to have taken them all.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(fetch(backend.url() + "/faq").status, 200);
  // The page didn't wait for their deadline.
  for (const auto& connection : halfOpen) EXPECT_TRUE(connection->waiting());
}

TEST(ServerAlerts, EveryErrorCodeHasOne) {
  // An enum can't be walked, so the numbers are read from its header.
  const Json alerts =
      parseJson(readFile(resourceFolder() / "assets/translations/en.json").value())->at("alerts");
  // Every piece after the first begins with a number: " 102," is read as 102 and looked up as
  // "api_102". This relies on the header having no other equals sign and on each code being given
  // its number there; one without would go unchecked.
  const auto pieces = split(readFile(resourceFolder() / "server/error_code.h").value(), '=');
  // Without this a header that yields no numbers would pass with nothing checked.
  ASSERT_GT(pieces.size(), 1);
  for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
    const std::string key = "api_" + std::to_string(std::stoi(*piece));
    EXPECT_TRUE(alerts.contains(key)) << key;
  }
}

}  // namespace
}  // namespace zelvo::server
