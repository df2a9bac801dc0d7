/*
 * Runs a preview in stages: the page loads in a view parked two screen heights down, a callback
 * from the popup starts a fade to white, and the view jumps into place at the end of it. The
 * listener and the timer of a load share one scope, so a page that has loaded silences both.
 * Leaving lays a white cover over the stage, removes the group and fades the cover away.
 */
#include "screens/preview/app_preview.h"

#include <algorithm>

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "engine/web_view.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/shake_popup.h"
#include "frame/touch_handlers.h"
#include "frame/touch_overlay.h"
#include "frame/tutorial.h"
#include "screens/preview/rewards_controller.h"

namespace zelvo {
namespace {

constexpr double barHeight = 38;
constexpr double barHeightUnderNotch = 92;
/// The page reaches this far under the bar, so that no seam shows.
constexpr double barOverlap = 2;
constexpr Size buttonSize{188, 32};
constexpr double buttonRadius = 4;
constexpr double buttonBottomMargin = 4;
constexpr double labelSize = 17;
constexpr double labelPadding = 20;

constexpr Duration loadLimit = 50s;
constexpr Duration fadeTime = 500ms;

Rectangle& addWhiteCover(Group& parent, const Metrics& metrics) {
  return parent.add<Rectangle>({.size = metrics.size(), .at = metrics.center()});
}

}  // namespace

void AppPreview::install(Account& account) {
  account.newPreview = [&account]() -> Preview& { return account.frame.stage.add<AppPreview>(account); };
}

AppPreview::AppPreview(Account& account)
    : Group(account.frame.stage),
      account_(account),
      frame_(account.frame),
      view_(add<Group>(Point{0, 2 * frame_.metrics.H})),
      popup_(add<ShakePopup>(frame_, [this] { reveal(); })) {
  setId("preview");
  popup_->start();
}

void AppPreview::loadUrl(const std::string& url) {
  // A menu that was changed for this preview has been shown again meanwhile.
  toFront();
  const Metrics& metrics = frame_.metrics;
  const double top = metrics.safeAreaHeightFactor > 0 ? barHeightUnderNotch : barHeight;
  addWhiteCover(view_, metrics).makeModal();
  addBar(top);

  // With a bar of 38 the page starts at 36 and is H - 36 high, so it still ends at the bottom
  // edge.
  auto& page = view_.add<WebView>({.size = {metrics.W, metrics.H - top + barOverlap},
                                   .at = {0, top - barOverlap},
                                   .anchor = anchors::topLeft,
                                   .id = "preview_page",
                                   .wholeEmoji = true});
  page.urlRequest.connect(loading_, [this](const WebEvent& event) {
    if (event.kind == WebEvent::Kind::Failed) return fail();
    if (event.kind != WebEvent::Kind::Loaded) return;
    // Without this the time limit would still run out and fail a page that has loaded.
    loading_.end();
    popup_->done();
  });
  frame_.loop.after(loading_, loadLimit, [this] { fail(); });
  page.request(url);
}

void AppPreview::addBar(double height) {
  const Color color = account_.manifestController.getManifest().appColor();
  view_.add<Rectangle>({.size = {Metrics::W, height}, .anchor = anchors::topLeft, .fill = color});

  // A bar of 38 puts the centre at 38 - 4 - 16 = 18, so the button spans 2 to 34; one of 92 puts
  // it at 72.
  auto& button = view_.add<Group>(Point{Metrics::w, height - buttonBottomMargin - buttonSize.height / 2});
  button.setId("quit_preview");
  auto& face = button.add<Rectangle>({.size = buttonSize, .radius = buttonRadius, .fill = inkOn(color)});
  const auto& label = button.add<Text>(
      {.text = frame_.trans("quit_preview_mode"), .font = FONT1, .size = labelSize, .fill = color});
  // The face grows with a long translation but never shrinks: a label 150 wide keeps 188, one 200
  // wide gives 220.
  face.setSize({std::max(buttonSize.width, label.width() + labelPadding), buttonSize.height});
  buttonTouchHandle(frame_, button, {.onRelease = [this] { quit(); }});
}

void AppPreview::fail() {
  frame_.showTranslatedAlert("app_preview_failed");
  abort();
}

void AppPreview::reveal() {
  popup_->remove();
  addTouchBlocker(*this).toBack();
  auto& cover = addWhiteCover(*this, frame_.metrics);
  cover.setAlpha(0);
  // The view is still off the screen during the fade. Once the cover is opaque, one callback drops
  // it and moves the view in, so the jump isn't seen.
  animate(cover, {.alpha = 1, .time = fadeTime}, {}, [this, &cover] {
    cover.remove();
    takeOver();
  });
}

void AppPreview::takeOver() {
  view_.setY(0);
  // Connected only now, so a shake during loading or the fade doesn't reach quit.
  frame_.platform.shaken.connect(*this, [this] { quit(); });
  frame_.keyController.setBack(*this, [this] { quit(); });
  frame_.keyController.resetKeyAction();
  frame_.tutorial.playTutorial(*this, "preview");
}

void AppPreview::quit() {
  // The cover goes on the stage because this group is removed at once and would take a child with
  // it; the callback therefore captures the cover alone.
  auto& cover = addWhiteCover(frame_.stage, frame_.metrics);
  animate(cover, {.alpha = 0, .time = fadeTime}, {}, [&cover] { cover.remove(); });
  remove();
  frame_.keyController.resetKeyAction();
  // Only this way out is counted; fail and abort don't pass here.
  rewardsController::previewClosed(account_);
}

}  // namespace zelvo
