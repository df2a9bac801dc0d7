/*
 * Tests the overlays that show web pages against a scripted server on the same machine. Site owns
 * the server and makes settings that lead the api, portal and probe addresses to it, so a test can
 * learn what was loaded by reading the requests that arrived. Pages load while the loop runs,
 * hence the polling for a request or an item before a result is judged.
 */
#include <algorithm>

#include "base/text.h"
#include "engine/native_controls.h"
#include "frame/overlay_controller.h"
#include "screens/overlays/analytics.h"
#include "screens/overlays/mini_browser_overlay.h"
#include "screens/overlays/webview_overlay.h"
#include "support/frame_rig.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

/// Every page is one link that fills it.
struct Site {
  // The probe goes to the same server as the pages, so it succeeds for as long as the server runs.
  Settings settings() const {
    return {.apiUrl = server.url(),
            .portalUrl = server.url() + "/portal",
            .probeHost = "127.0.0.1",
            .probePort = server.port()};
  }

  test::ScriptedServer server{[](const test::ReceivedRequest&) {
    return test::ScriptedReply{.body = R"(<a href="/next" style="position: fixed; inset: 0">Next</a>)",
                               .contentType = "text/html"};
  }};
};

// Site comes first among the bases because the server must be running before settings() is passed
// to FrameRig. It is also destroyed last, after the frame that talks to it.
class WebOverlays : protected Site, public FrameRig {
 protected:
  WebOverlays() : FrameRig(deviceProfile("android"), settings()) {}

  // Just the request is lowered, so the target has to be given in lower case: a sent "%3D" matches
  // "%3d".
  bool isAskedFor(const std::string& target) {
    // The web view writes escapes in upper case.
    const auto matches = [&](const test::ReceivedRequest& request) {
      return toLower(request.target) == target;
    };
    return driver.waitUntil([&] { return std::ranges::any_of(server.requests(), matches); });
  }
};

TEST_F(WebOverlays, TheStatisticsAddressEscapesTheAppsId) {
  frame.overlays.showOverlay<widgets::Analytics>({.title = "Bakery", .userAppGuid = "a&b=c#d"});
  // Unescaped, the & and = would start another parameter and the # would cut off the rest of the
  // id.
  EXPECT_TRUE(isAskedFor("/userchart?userappguid=a%26b%3dc%23d"));
}

TEST_F(WebOverlays, ACardThatClosesDuringItsProbeMakesNoWebView) {
  auto* card = frame.overlays.showOverlay<WebviewOverlay>({.url = server.url()});
  while (!card->isOpen()) loop.advance(Loop::frameInterval);
  // The one pending request is the probe, so the card is closed before it knows whether there is a
  // network.
  ASSERT_EQ(frame.http.pendingCount(), 1);
  card->closeOverlay();
  EXPECT_TRUE(driver.waitUntil([&] {
    // Placed inside the condition so that it is checked at every poll until the card has gone, not
    // merely at the end.
    EXPECT_FALSE(driver.sees("#web_page") || driver.sees("#no_signal"));
    return !frame.overlays.current();
  }));
}

TEST_F(WebOverlays, ACardCanBeClosedFromItsAddressCallback) {
  int completions = 0;
  // Closes the card from within its own event, so the card must survive the return from this
  // callback and still complete exactly once.
  const auto closeOnLink = [](Overlay& card, const WebEvent& event) {
    if (event.kind == WebEvent::Kind::Link) card.closeOverlay();
  };
  frame.overlays.showOverlay<WebviewOverlay>(
      {.url = server.url(), .onUrlChange = closeOnLink, .onComplete = [&] { ++completions; }});
  driver.tap("#web_page");
  driver.expectNo("#overlay_card");
  EXPECT_FALSE(driver.sees("#web_page"));
  EXPECT_EQ(completions, 1);
}

TEST_F(WebOverlays, TheMiniBrowserFollowsLinksAndLoadsWhatIsTyped) {
  frame.overlays.showOverlay<MiniBrowserOverlay>({});
  // With no address given, the browser opens the portal from the settings.
  EXPECT_TRUE(isAskedFor("/portal"));
  // The link fills the page, so a tap on the web view is bound to follow it to "/next".
  driver.tap("#web_page");
  driver.expect(server.url() + "/next");
  shot("mini-browser");

  driver.tap("#address");
  driver.tap("#address_clear");
  driver.expect("Search or past link");
  shot("mini-browser-empty");
  driver.type(server.url() + "/typed");
  driver.enter();
  EXPECT_TRUE(isAskedFor("/typed"));
  driver.tap("Back");
  driver.expectNo("#web_page");
}

TEST_F(WebOverlays, TheMiniBrowsersAddressFrameTakesTheBarsColourAndRoundsItsCorners) {
  const Color appColor = Color::hex(0xC0206E);
  frame.overlays.showOverlay<MiniBrowserOverlay>({.url = server.url() + "/portal", .barColor = appColor});
  const Rect well = driver.expect("#address_frame");
  driver.settle();
  // The corner pieces hide the well's square corners, and the field's text is cut off before its end.
  const auto near = [](Color one, Color other) {
    // Adds up the differences of the three channels, which leaves a little room for rounding in
    // the drawn colours.
    return std::abs(one.red - other.red) + std::abs(one.green - other.green) +
               std::abs(one.blue - other.blue) <
           0.05;
  };
  // Points 2 inside the four corners must show the bar's colour, since the rounding covers the
  // well there.
  for (const Point corner :
       {well.at(anchors::topLeft) + Point{2, 2}, well.at(anchors::bottomRight) - Point{2, 2},
        well.at(anchors::topRight) + Point{-2, 2}, well.at(anchors::bottomLeft) + Point{2, -2}}) {
    EXPECT_TRUE(near(colorAt(corner), appColor)) << corner.x << ", " << corner.y;
  }
  // Further along the left edge the well shows its own darker shade. Without this check a well
  // that was never drawn would pass the corner test.
  EXPECT_TRUE(near(colorAt(well.at(anchors::left) + Point{2, -25}), darkenColor(appColor, 0.1)));
  shot("mini-browser-app-colour");
}

}  // namespace
}  // namespace zelvo
