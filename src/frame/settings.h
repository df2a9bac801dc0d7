// Every host, key, identifier and flag that differs from one build or installation to another. A
// settings.json in the data folder overrides the defaults; its keys are the names of the fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/files.h"

namespace zelvo {

inline constexpr const char* applicationName = "Zelvo";
inline constexpr const char* version = "7.5.8";
inline constexpr const char* buildNumber = "2020.3617";
inline constexpr const char* buildMode = "release";
inline constexpr const char* packageIdentifier = "com.tarnix.zivovo";

struct Settings {
  // The maker's hosts, each with its scheme and no closing slash. An empty one is the local backend's.
  /// The operations, statistics, map pages and feed previews.
  std::string apiUrl;
  /// The FAQ, download, privacy and terms pages.
  std::string webSiteUrl;
  /// The account services page.
  std::string servicesUrl;
  std::string helpDeskUrl;
  /// The default app icon.
  std::string filesUrl;
  /// The sample apps' icon.
  std::string configFilesUrl;
  /// Where devices register for push messages.
  std::string pushUrl;
  /// The push and data service that takes installations.
  std::string parseUrl;
  /// What the mini browser opens when it is given no address.
  std::string portalUrl;
  /// Connected to as a test of the network.
  std::string probeHost;
  int probePort = 80;

  /// The addresses that the local backend hands out hold its port, so it stays the same between runs.
  int localBackendPort = 8206;
  /// Where the local backend's maps fetch their tiles. Empty: maps have no tiles.
  std::string mapTileUrl = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

  /// These name the kind of client to the backend; they grant nothing.
  std::string androidAppKey = "5B0E7C14-3A62-4D9F-8C21-6F4A90D3E7B5";
  std::string appleAppKey = "A93D41F6-7E08-4B5C-9D37-12C8E6F0B4A2";
  std::string whiteLabelKey = "E47C2A90-58B1-4F3E-A6D4-0B9F317C85DE";

  std::string pushAppId = "3f6b8d20-91c4-4e7a-b5d8-7a20c4e19f63";
  std::string pushProjectNumber;
  std::string parseAppId;
  std::string parseRestKey;
  std::string appleStoreId;

  std::string googleClientId;
  std::string googleClientSecret;
  /// Empty: the maker's web site.
  std::string googleRedirectUrl;
  std::string googleAccountsUrl = "https://accounts.google.com";
  std::string googleApisUrl = "https://www.googleapis.com";
  std::string facebookAppId;
  std::string socialActionsSecret;

  std::string surveyMonkeySignUpUrl = "https://www.surveymonkey.com/user/sign-up/";
  std::string eventbriteSignUpUrl = "https://www.eventbrite.com/signin/signup/";
  std::string shopifySignUpUrl = "https://www.shopify.com/free-trial";
  std::string typeformSignUpUrl = "https://admin.typeform.com/signup";
  std::string issuuSignUpUrl = "https://issuu.com/signup";
  std::string setmoreSignUpUrl = "https://www.setmore.com/start-now";
  std::string slidoSignUpUrl = "https://admin.sli.do/signup";
  std::string calendlySignUpUrl = "https://calendly.com/signup";
  std::string calendarWizSignUpUrl = "https://www.calendarwiz.com";
  std::string shopifyExampleUrl = "https://username.myshopify.com";

  /// Prints diagnostics.
  bool debug = false;
  /// Takes Chinese without asking, and does without notifications.
  bool targetChineseMarket = false;
  /// Makes the device report itself as a simulator.
  bool simulator = false;

  /// Points all the maker's hosts at one backend. When its address won't do, nothing changes and the
  /// answer is a sentence that says why.
  [[nodiscard]] std::optional<std::string> useBackend(std::string_view url);
  /// Whether any of those hosts is empty.
  bool needsLocalBackend() const;
  /// Points the empty ones at the local backend.
  void useLocalBackend(std::string_view url);

  std::string faqUrl() const { return webSiteUrl + "/faq"; }
  std::string downloadUrl() const { return webSiteUrl + "/download"; }
  std::string defaultIconUrl() const { return filesUrl + "/public/templatedata/images/Icon-158x158.png"; }
  std::string sampleIconUrl() const { return configFilesUrl + "/kestrum/sample/icon-158x158.png"; }
};

/// The settings of a data folder, or a sentence that names what is wrong with its settings.json.
std::variant<Settings, std::string> loadSettings(const Path& dataFolder);

}  // namespace zelvo
