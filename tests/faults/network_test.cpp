// Fails each request of the main road, and of the road back to the app on a new phone, in each way. The user
// tries once more where they were stopped, and must end with the very app that a sound network gives them.
// Each request is tried with one of the faults; ZELVO_ALL_FAULTS=1 tries every pair.
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "base/text.h"
#include "base/zip.h"
#include "document/manifest.h"
#include "engine/bitmap.h"
#include "engine/http.h"
#include "faults/faulty_network.h"
#include "frame/frame.h"
#include "frame/tutorial.h"
#include "support/app_rig.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using enum NetworkFault;
using testing::HasSubstr;

/// A late answer still comes within the client's limit.
constexpr Duration lateness = 15s;
constexpr const char* pull = "drag 320 260 320 900";

struct RoadRequest {
  std::string name;
  RequestPattern pattern;
  NetworkFault sampledFault;
  /// What the user does once they have been told of the failure. Empty where they needn't do anything.
  std::string retry;
  /// Whether the road waits for the answer.
  bool awaited = !retry.empty();
};

/// In the order in which they are sent.
std::vector<RoadRequest> roadRequests() {
  const std::string document = "/SetAppManifestZip", preview = "tap #home_options\ntap #preview",
                    publish = "tap #home_options\ntap #publish";
  return {{"Session", {"/AppSession"}, Stalled},
          {"PushDevice", {"/api/v1/players"}, Refused},
          {"Registration", {"/UserRegistration"}, AnswerDropped, "tap #submit"},
          {"NewApp", {"/SetAppInfo"}, AnswerDropped, "tap #next"},
          {"Background", {"FileName=background"}, Refused, "tap #next"},
          {"BackgroundThumbnail", {"/ResizeImage"}, Dropped, "tap #next"},
          {"Icon", {"FileName=icon"}, Garbage, "tap #next"},
          {"Thumbnail", {"/icon-158x158.png"}, HtmlPage, "", true},
          {"EmptyDocument", {document}, AnsweredLate},
          {"FirstScreen", {document, 1}, Dropped},
          {"SecondScreen", {document, 2}, ArrivesLate},
          {"ThirdScreen", {document, 3}, HtmlPage},
          {"FourthScreen", {document, 4}, AnswerDropped},
          {"PreviewUpload", {document, 5}, Stalled, preview},
          {"PreviewPage", {"/preview/", 1}, Dropped, preview},
          {"PublishUpload", {document, 6}, Garbage, publish},
          {"Publication", {"/publishapplication"}, AnswerDropped, publish},
          {"Refresh", {"/GetAppsForUser"}, AnsweredLate},
          {"Pull", {"/GetAppsForUser", 1}, Stalled, pull},
          {"Login", {"/UserDeviceLogin"}, HtmlPage, "tap #submit"},
          {"UserInfo", {"/GetUserInfo", 1}, Garbage},
          {"ListAfterLogin", {"/GetAppsForUser", 2}, Dropped, pull},
          {"ThumbnailAfterLogin", {"/icon-158x158.png", 1}, Garbage, "", true},
          {"DocumentAfterLogin", {"/manifest.zip"}, HtmlPage, "", true}};
}

struct Case {
  RoadRequest request;
  NetworkFault fault;
};

std::vector<Case> cases() {
  const bool all = std::getenv("ZELVO_ALL_FAULTS");
  std::vector<Case> chosen;
  for (const RoadRequest& request : roadRequests()) {
    for (int number = 0; number <= static_cast<int>(ArrivesLate); ++number) {
      const auto fault = static_cast<NetworkFault>(number);
      if (all || fault == request.sampledFault) chosen.push_back({request, fault});
    }
  }
  return chosen;
}

void PrintTo(const Case& chosen, std::ostream* out) {
  constexpr const char* faults[] = {"Dropped", "AnswerDropped", "Stalled",      "HtmlPage",
                                    "Refused", "Garbage",       "AnsweredLate", "ArrivesLate"};
  *out << chosen.request.name << '_' << faults[static_cast<int>(chosen.fault)];
}

/// A base of the fixture, because the app's first request leaves as it starts.
struct SpoiltNetwork : testing::WithParamInterface<Case> {
  SpoiltNetwork() { network.spoil(GetParam().request.pattern, GetParam().fault); }

  FaultyNetwork network;
};

class BadNetwork : public SpoiltNetwork, public AppRig {
 protected:
  BadNetwork()
      : AppRig({.backend = network.url(), .launch = {.language = Language::English, .tutorialOff = true}}) {}

  /// Runs the lines as a user would who meets the fault on the way.
  void walk(const std::string& lines) {
    for (const std::string& line : split(lines, '\n')) {
      if (line.starts_with("include ")) {
        walk(readFile(steps_ / line.substr(line.find(' ') + 1)).value());
      } else if (!line.empty() && !line.starts_with('#')) {
        step(line);
      }
    }
  }

  App& app() {
    // An app whose registration was never answered is left on the backend, empty.
    for (App* app : application().account().APPSLIST.apps()) {
      if (app->getManifestUrl()) return *app;
    }
    throw DriverError("the app is gone");
  }

  void expectWholeDocument(const Json& document) {
    const Manifest manifest(document);
    EXPECT_EQ(toHex(manifest.appColor()), "0247FE");
    EXPECT_TRUE(manifest.backgroundImage());
    std::vector<std::string> labels;
    for (const auto& [slot, link] : manifest.getLinks()) labels.push_back(link->label().value_or(""));
    EXPECT_THAT(labels, testing::ElementsAre("Call", "Text", "Write", "Pay"));
  }

  bool hasMetFault = false;

 private:
  void step(const std::string& line) {
    rest();
    if (network.hasStruck() && line == "restart") recover();
    runner.run(line, steps_ / "main_road.txt");
    rest();
    if (!network.hasStruck()) return;
    if (!std::exchange(hasMetFault, true)) struckAt_ = frame().loop.now();
    // An answer that nobody waits for is overtaken by whatever the user does next.
    const bool goesOn = GetParam().fault == AnsweredLate && !GetParam().request.awaited;
    if (!goesOn || frame().loop.now() - struckAt_ > lateness || line == "tap #done" || line == pull) {
      recover();
    }
  }

  void rest() {
    driver().setHeldRequests([this] { return network.heldRequests(); });
    driver().settle();
  }

  void recover() {
    const auto& [request, fault] = GetParam();
    const bool isPage = request.name == "PreviewPage";
    if (fault == AnsweredLate && request.awaited) driver().wait(lateness);
    if (fault == Stalled || fault == ArrivesLate) driver().wait(Http::stallLimit + (isPage ? 20s : 0s));
    network.mend();
    driver().settle();

    const bool wasTold = driver().sees("#alert_1");
    if (wasTold) run("tap #alert_1");
    if (fault == AnsweredLate) {
      EXPECT_FALSE(wasTold);
    } else if (request.name == "Registration" && fault == AnswerDropped) {
      signInInstead();
    } else if (isPage && !wasTold) {
      // A web view shows whatever it is given.
      run("expect #preview_page");
    } else if (!request.retry.empty()) {
      EXPECT_TRUE(wasTold);
      frame().tutorial.setOn(false);
      run(request.retry);
    }
  }

  void signInInstead() {
    run("tap #submit\nexpect @api_201\ntap #alert_1\nrestart\ninclude steps/sign_in.txt\nexpect #create");
    frame().tutorial.setOn(false);
    run("tap #create");
  }

  Path steps_ = resourceFolder() / "tests/journeys/steps";
  Duration struckAt_{};
};

TEST_P(BadNetwork, CostsNoWork) {
  walk("include main_road.txt\ntap #view_app\nexpect #create");
  const Json document = app().loadManifest();
  expectWholeDocument(document);

  network.deliverStragglers();
  walk(fmt::format("restart\nexpect \"Bakery\"\n{}\nexpect \"Bakery\"", pull));
  EXPECT_EQ(app().loadManifest(), document);
  EXPECT_TRUE(app().isPublished());

  walk(fmt::format("reinstall\ntap #picker_outside\ninclude sign_in.txt\nexpect \"Bakery\"\n{}", pull));
  EXPECT_EQ(app().loadManifest(), document);
  EXPECT_TRUE(Bitmap::load(app().getFolder() / App::thumbnailName));
  EXPECT_THAT(test::fetch(app().getAppUrl().value()).body, HasSubstr(toJsonText(document["links"][3])));
  run("tap \"Bakery\"\nexpect @general_info");
  EXPECT_TRUE(hasMetFault);

  // The table above must keep up with the road.
  const auto requests = roadRequests();
  for (const test::ReceivedRequest& sent : network.requests()) {
    const auto matches = [&](const RoadRequest& known) {
      return sent.target.find(known.pattern.part) != std::string::npos;
    };
    EXPECT_TRUE(sent.method == "GET" || std::ranges::any_of(requests, matches)) << sent.path();
  }
}

INSTANTIATE_TEST_SUITE_P(, BadNetwork, testing::ValuesIn(cases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zelvo
