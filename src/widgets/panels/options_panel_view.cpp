/*
 * Slides a sheet between closedY_ and a point height_ above it, and fades the shades in step. Taps
 * and swipes go through toggle(), which obeys enabled_, while the back key goes through goBack()
 * straight to close(). Both slides set busy_ at the start and change opened_ at the end, and
 * open() and close() refuse to run while busy_ is set. The back key is taken when an opening
 * starts and given up when the dimming begins to fade out.
 */
#include "widgets/panels/options_panel_view.h"

#include <cmath>

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "widgets/panels/image_tile.h"

namespace zelvo {
namespace {

constexpr double disabledArrowAlpha = 0.3;
constexpr double topStripHeight = 100;
constexpr double overshoot = 30;
constexpr double rebound = 15;
constexpr Duration reboundTime = 75ms;
constexpr Duration settleTime = 60ms;
// In milliseconds for each unit of the way.
constexpr double openingPace = 0.9;
constexpr double closingPace = 1.4;
constexpr Duration dimTime = 250ms;
constexpr Duration arrowFadeTime = 50ms;

// The Default style falls back on the usual bar; Hidden has just the bar it was given, if there is
// one.
std::optional<PanelBar> barOf(const OptionsPanelOptions& options) {
  return options.style == PanelStyle::Default ? options.bar.value_or(PanelBar()) : options.bar;
}

// The y of the sheet's top edge at rest. On a screen 1000 high with no insets, the Default style
// with its 43-unit bar rests at 956, and Hidden without a bar at 1000, just off the screen.
double closedPosition(const Metrics& metrics, const OptionsPanelOptions& options) {
  const auto bar = barOf(options);
  const double top = metrics.H - (bar ? bar->barHeight : 0);
  if (options.style == PanelStyle::Hidden) return top;
  return top - metrics.halfSafeAreaHeightFactor - 1 - metrics.androidBottomSoftNavBarHeight;
}

Duration timeFor(double distance, double pace) {
  return Duration(std::lround(std::abs(distance) * pace));
}

/// Black and, for now, transparent, between two heights of the screen.
Rectangle& addShade(Group& parent, double top, double bottom) {
  auto& shade = parent.add<Rectangle>({.size = {contentWidth, bottom - top},
                                       .at = {0, top},
                                       .anchor = anchors::topLeft,
                                       .fill = colors::black});
  shade.setAlpha(0);
  return shade;
}

}  // namespace

OptionsPanelView::OptionsPanelView(Frame& frame, const Options& options)
    : Group(frame.stage),
      frame_(frame),
      defaultHeight_(options.height.value_or(frame.metrics.H)),
      closedY_(closedPosition(frame.metrics, options)),
      overlayAlpha_(options.overlayAlpha),
      dimsTopBar_(options.dimsTopBar),
      dim_(addShade(*this, dimsTopBar_ ? topStripHeight : 0, frame.metrics.H)),
      catcher_(addShade(*this, 0, frame.metrics.H)),
      sheet_(add<Group>(Point{0, closedY_})),
      body_(sheet_.add<KWOImageTile>(panelTile, panelTileSize, frame.metrics.H - closedY_)),
      view_(sheet_.add<Group>()) {
  if (const auto bar = barOf(options)) addBar(*bar, options.id);
  catcher_.setId(options.id + "_outside");
  takeGestures(catcher_);
  sheet_.makeModal();
  makeModal();
  lifetime().onEnd([this] {
    // The strip is a child of the stage, not of this group, so it wouldn't go with the panel.
    if (topStrip_) topStrip_->remove();
  });
}

void OptionsPanelView::addBar(const PanelBar& bar, const std::string& id) {
  view_.setY(bar.barHeight);
  // The body starts just under the bar's edge, so that no seam shows.
  body_.setY(bar.barHeight - 1);
  const Point middle{Metrics::w, bar.barHeight / 2};
  takeGestures(sheet_.add<Image>(
      {.file = bar.barImage, .size = Size{bar.width, bar.barHeight}, .at = middle, .id = id}));
  if (bar.arrow.empty()) return;
  arrow_ = sheet_.add<Image>({.file = bar.arrow, .size = bar.arrowSize, .at = middle - Point{0, 1}});
}

void OptionsPanelView::takeGestures(Node& node) {
  swipeReleaseTouchHandle(frame_, node,
                          {.button = {.onRelease = [this] { toggle({}); }},
                           .onSwipe = [this](SwipeDirection direction) { toggle(direction); }});
}

// A plain tap has no direction, which differs from both Up and Down, so it moves the panel either
// way. The two conditions can't both act on one gesture, as close() leaves opened_ true until its
// slide ends. For the same reason `clicked` carries the state before the slide: a tap that starts
// an opening sends false.
void OptionsPanelView::toggle(std::optional<SwipeDirection> direction) {
  if (enabled_ && opened_ && direction != SwipeDirection::Up) close();
  if (enabled_ && !opened_ && direction != SwipeDirection::Down) open();
  clicked.emit(opened_);
}

bool OptionsPanelView::open(Callback done) {
  const double target = closedY_ - height_;
  // The last test catches a height of 0, with which there would be no way to go.
  if (busy_ || opened_ || sheet_.y() == target) return false;
  busy_ = true;
  frame_.audioController.play(Sound::ShowOptionsPanel);
  // The body must reach the screen's lower edge even at the top of the bounce. With H at 1000 and
  // a target of 400, it covers 630.
  body_.cover(frame_.metrics.H - target + overshoot);
  willOpen();

  // Measured from where the sheet is now: 600 units take 540 ms, and the two steps of the bounce
  // add 135 ms.
  const Duration time = timeFor(sheet_.y() - target, openingPace);
  showDim();
  turnArrow(180, time);
  // For a target of 400 the sheet goes up to 370, back down to 415, and settles at 400.
  animate(sheet_,
          {{.y = target - overshoot, .time = time},
           {.y = target + rebound, .time = reboundTime},
           {.y = target, .time = settleTime}},
          Easing::InOutQuad, [this, done = std::move(done)] {
            // Both flags are set before `done` runs, so that it may call close() at once.
            busy_ = false;
            opened_ = true;
            fadeArrow(1);
            callIfSet(done);
          });
  return true;
}

bool OptionsPanelView::close(Callback done) {
  if (busy_ || !opened_) return false;
  busy_ = true;
  frame_.audioController.play(Sound::HideOptionsPanel);
  willClose();

  // 600 units take 840 ms, or 420 ms with a web page.
  const Duration time = timeFor(closedY_ - sheet_.y(), isWebViewOn_ ? closingPace / 2 : closingPace);
  fadeDim(dimTime);
  turnArrow(0, time);
  animate(sheet_, {.y = closedY_, .time = time}, Easing::OutCirc, [this, done = std::move(done)] {
    busy_ = opened_ = false;
    if (!enabled_) fadeArrow(disabledArrowAlpha);
    callIfSet(done);
    // `done` may have removed the panel, and then `closed` isn't sent.
    if (!isRemoved()) closed.emit();
  });
  return true;
}

void OptionsPanelView::reset() {
  busy_ = opened_ = false;
  // A slide still running would carry the sheet away from closedY_ again, so it is cancelled
  // before the position is set.
  sheet_.cancelTransitions();
  sheet_.setY(closedY_);
  // A very short fade rather than a plain setAlpha(), as its completion also turns off the catcher
  // and removes the top strip.
  fadeDim(1ms);
  if (!arrow_) return;
  arrow_->cancelTransitions();
  arrow_->setRotation(0);
  arrow_->setAlpha(enabled_ ? 1 : disabledArrowAlpha);
}

void OptionsPanelView::enable() {
  enabled_ = true;
  fadeArrow(1);
}

void OptionsPanelView::disable() {
  enabled_ = false;
  fadeArrow(disabledArrowAlpha);
}

void OptionsPanelView::goBack() {
  // A press during the opening slide closes nothing, and mustn't leave the key waiting for an answer.
  if (!close()) return frame_.keyController.resetKeyAction();
  frame_.keyController.keyInAction(keyHold_.restart());
  // The key is held for 250 ms, the time of the fade, though the slide itself may take longer.
  loop().after(keyHold_, dimTime, [this] { keyHold_.end(); });
}

void OptionsPanelView::showDim() {
  frame_.keyController.setBack(back_.restart(), [this] { goBack(); });
  // A short panel can be reopened while its dimming still fades out: 100 units close in 140 ms,
  // the fade takes 250 ms. That fade is stopped here so that it doesn't work against this one.
  dim_.cancelTransitions();
  animate(dim_, {.alpha = overlayAlpha_, .time = dimTime}, {}, [this] { catcher_.setTouchable(true); });
  if (!dimsTopBar_) return;
  // Made on the stage to lie above a top bar, and made anew after each fade that removed it. It
  // ends at 100, where dim_ begins, so no part is darkened twice.
  if (!topStrip_) topStrip_ = addShade(stage(), 0, topStripHeight);
  topStrip_->cancelTransitions();
  animate(*topStrip_, {.alpha = overlayAlpha_, .time = dimTime});
}

void OptionsPanelView::fadeDim(Duration time) {
  back_.end();
  dim_.cancelTransitions();
  animate(dim_, {.alpha = 0, .time = time}, {}, [this] { catcher_.setTouchable(false); });
  if (!topStrip_) return;
  topStrip_->cancelTransitions();
  animate(*topStrip_, {.alpha = 0, .time = time}, {}, [this] { topStrip_->remove(); });
}

void OptionsPanelView::turnArrow(double degrees, Duration time) {
  if (arrow_) animate(*arrow_, {.rotation = degrees, .time = time}, Easing::InOutQuad);
}

void OptionsPanelView::fadeArrow(double alpha) {
  if (arrow_) animate(*arrow_, {.alpha = alpha, .time = arrowFadeTime});
}

}  // namespace zelvo
