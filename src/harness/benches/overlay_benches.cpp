// The benches of overlays and prompts.
#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "app/screens.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "harness/bench.h"
#include "harness/workbench.h"
#include "screens/overlays/hex_color_overlay.h"
#include "screens/overlays/mini_browser_overlay.h"
#include "screens/overlays/notifications/notifications.h"
#include "screens/overlays/popup_overlay.h"
#include "screens/overlays/published_app_panel.h"
#include "screens/preview/rewards_controller.h"

namespace zelvo {
namespace {

constexpr Color browserBarColor = Color::rgb255(22, 185, 100);

// getApp() is dereferenced at once for the GUID, so an app has to be there before this runs. The
// table below asks for that with Needs::App.
void overlayScene(Workbench& bench) {
  Notifications::show(bench.account, {.title = bench.frame.trans("notifications"),
                                      .app = bench.apps.getApp()->getUserAppGuid()});
}

void hexColorOverlay(Workbench& bench) {
  bench.frame.overlays.showOverlay<HexColorOverlay>({.onComplete = [&bench](const auto& digits) {
    // The digits are optional. When the overlay completes without any, an empty text is printed
    // rather than a value that isn't there being read.
    bench.print("on complete called", digits.value_or(""));
  }});
}

void miniBrowser(Workbench& bench) {
  bench.frame.overlays.showOverlay<MiniBrowserOverlay>(
      {.url = bench.outside.searchEngineUrl, .barColor = browserBarColor});
}

void testPopupAlert(Workbench& bench) {
  bench.frame.overlays.showOverlay<PopupOverlay>({.url = "https://example.com/apps/harbour-choir",
                                                  .onComplete = [&bench] { bench.print("Result: ok"); }});
}

void testPublishedAppPanel(Workbench& bench) {
  PublishedAppPanel::show(bench.screens.services,
                          {.app = *bench.apps.getApp(), .onComplete = [&bench](bool acted) {
                             // The flag is spelled out as a word, so completing with acted false
                             // prints "Result: false".
                             bench.print("Result:", acted ? "true" : "false");
                           }});
}

void rateAppOverlay(Workbench& bench) {
  // The prompt shows only when it is due.
  bench.account.userData.setAskAgainIn(1);
  // The count has to be written before this call, because the controller gets the same account and
  // looks there.
  rewardsController::rateApp(bench.account);
}

// An entry gives a name, a description, the function to run and, for some, what it needs. The two
// marked App are the ones that dereference getApp().
constexpr Bench benches[] = {
    {"overlayScene", "The app's push messages", overlayScene, Bench::Needs::App},
    {"hexColorOverlay", "The card on which a colour is typed", hexColorOverlay},
    {"miniBrowswer", "The mini browser on a search engine", miniBrowser},
    {"testPopupAlert", "The sheet with an address to copy", testPopupAlert},
    {"testPublishedAppPanel", "The panel of a published app", testPublishedAppPanel, Bench::Needs::App},
    {"rateAppOverlay", "The prompt to rate Zelvo", rateAppOverlay},
};

}  // namespace

std::span<const Bench> overlayBenches() {
  // The array lasts as long as the program, so the span stays valid for whoever keeps it.
  return benches;
}

}  // namespace zelvo
