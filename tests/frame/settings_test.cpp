/*
 * Checks how settings are read from a folder and how a backend address is spread over the hosts.
 * load() writes a text to settings.json in a scratch folder and returns what loadSettings makes of
 * it, either the settings or a text that names the fault. The settings are then changed through
 * useLocalBackend or useBackend, and the tests look at the fields that these fill in.
 */
#include "frame/settings.h"

#include <gmock/gmock.h>

namespace zelvo {
namespace {

using testing::HasSubstr;

// The folder is a local so that it lives until loadSettings has returned. A caller picks the
// outcome with std::get, which throws if the other one came back.
std::variant<Settings, std::string> load(std::string_view text) {
  const ScratchFolder folder;
  EXPECT_TRUE(writeFile(folder / "settings.json", text));
  return loadSettings(folder.path());
}

TEST(Settings, TheLocalBackendStandsInForTheHostsThatAreNotSet) {
  // A folder without a settings.json is no fault. It gives settings that still need the local
  // backend.
  EXPECT_TRUE(std::get<Settings>(loadSettings(ScratchFolder().path())).needsLocalBackend());

  auto settings = std::get<Settings>(
      load(R"({"webSiteUrl": "https://example.com/", "debug": true, "localBackendPort": 9000})"));
  EXPECT_TRUE(settings.debug);
  EXPECT_EQ(settings.localBackendPort, 9000);
  // The web site is set, so it keeps its address. The API and push addresses were not, and the
  // probe gets the host and port split out of the same URL.
  settings.useLocalBackend("http://127.0.0.1:9000");
  EXPECT_FALSE(settings.needsLocalBackend());
  EXPECT_EQ(settings.faqUrl(), "https://example.com/faq");
  EXPECT_EQ(settings.apiUrl, "http://127.0.0.1:9000");
  EXPECT_EQ(settings.pushUrl, "http://127.0.0.1:9000");
  EXPECT_EQ(settings.probeHost, "127.0.0.1");
  EXPECT_EQ(settings.probePort, 9000);
}

TEST(Settings, OneBackendReplacesEveryHost) {
  Settings settings{.webSiteUrl = "https://example.org", .probeHost = "example.org"};
  ASSERT_EQ(settings.useBackend("https://example.com/"), std::nullopt);
  EXPECT_FALSE(settings.needsLocalBackend());
  EXPECT_EQ(settings.webSiteUrl, "https://example.com");
  EXPECT_EQ(settings.probeHost, "example.com");
  // Without a port in the address, https gives 443.
  EXPECT_EQ(settings.probePort, 443);
}

TEST(Settings, PlainHttpIsForThisMachineOnly) {
  for (const char* url : {"http://localhost:8206", "http://127.0.0.1", "http://[::1]:80/base"}) {
    EXPECT_EQ(Settings().useBackend(url), std::nullopt) << url;
  }
  for (const char* url :
       {"http://example.com", "http://127.0.0.1.example.com", "http://localhost:80@example.com",
        "http://example.com?.localhost", "ftp://localhost", "https://", "https://a:99999", ""}) {
    Settings settings;
    EXPECT_NE(settings.useBackend(url), std::nullopt) << url;
    // A refused address leaves apiUrl as it was.
    EXPECT_EQ(settings.apiUrl, "");
  }
}

TEST(Settings, AFaultIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"apiURL": "https://example.com"})", "\"apiURL\" is not a setting"},
      {R"({"apiUrl": "http://example.com"})", "\"apiUrl\" must be an https://"},
      {R"({"mapTileUrl": "tiles"})", "\"mapTileUrl\" must be an address"},
      {R"({"appleStoreId": 7})", "\"appleStoreId\" must be a text"},
      {R"({"debug": "yes"})", "\"debug\" must be true or false"},
      {R"({"probePort": 70000})", "\"probePort\" must be a port"},
      {R"({"probePort": -1})", "\"probePort\" must be a port"},
      {"{", "settings.json must hold one JSON object"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(std::get<std::string>(load(text)), HasSubstr(message));
  }
}

}  // namespace
}  // namespace zelvo
