#include "frame/loading_gear.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup_parts.h"
#include "frame/rows_beneath.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

/// Centres the gear and its label together.
constexpr Point contentOffset{0, -32};
constexpr Color darkTint = Color::grey(0.2, 0.9);
/// Behind the gear and its label, so that what the dimmed screen shows through doesn't run into them.
constexpr Color backingColor = colors::black.withAlpha(0.92);
constexpr double backingPadding = 28;
constexpr double backingRadius = 24;
/// The gear's half at its largest, as it grows past its size.
constexpr double gearReach = 96;

}  // namespace

LoadingGear::LoadingGear(Frame& frame, Look look)
    : Group(frame.stage),
      frame_(frame),
      look_(look),
      dim_(addTouchBlocker(*this)),
      content_(add<Group>(frame.metrics.center() + contentOffset)),
      backing_(content_.add<Rectangle>({.radius = backingRadius, .fill = backingColor})),
      gear_(content_.add<popup::SpinningGear>()),
      label_(popup::addCaption(content_, "", popup::captionOffset)) {
  setId("loadingGear");
  setVisible(false);
  gear_.setScale(popup::smallestScale);
  label_.setAlpha(0);
  backing_.setAlpha(0);
  // A light screen isn't dimmed, so nothing shows through.
  backing_.setVisible(look == Look::Light);
  if (look == Look::Dark) {
    gear_.setFill(darkTint);
    label_.setFill(darkTint);
  }
}

void LoadingGear::show(Callback done) {
  hiding_ = false;
  whenHidden_.clear();
  setText(frame_.trans("loading"));
  toFront();
  setVisible(true);

  gear_.play();
  popup::fade(label_, 1);
  popup::fade(backing_, 1);
  if (look_ == Look::Light) popup::fade(dim_, popup::dimAlpha);
  popup::grow(gear_, [this, done = std::move(done)] {
    displayed.emit();
    callIfSet(done);
  });
}

void LoadingGear::hide(Callback done) {
  whenHidden_.push_back(std::move(done));
  if (std::exchange(hiding_, true)) return;
  gear_.stop();
  popup::fade(label_, 0);
  popup::fade(backing_, 0);
  popup::fade(dim_, 0);
  popup::shrink(gear_, [this] { finishHiding(); });
}

void LoadingGear::finishHiding() {
  hiding_ = false;
  setVisible(false);
  const auto completions = std::exchange(whenHidden_, {});
  hidden.emit();
  if (work_) remove();
  for (const auto& done : completions) callIfSet(done);
}

void LoadingGear::setText(std::string text) {
  label_.setText(std::move(text));
  placeBacking();
}

void LoadingGear::placeBacking() {
  // The words, not the box that they wrap in.
  const Rect label = label_.transform().map(label_.inkBounds());
  const Rect box = Rect{-gearReach, -gearReach, 2 * gearReach, label.bottom() + gearReach}.united(label);
  // Grown over the rows that it reaches into, so that none shows cut by its edge.
  const Transform toScreen = content_.contentTransform();
  const Rect onScreen = toScreen.map(box.grown(backingPadding));
  const Rect grown = holdingWholeRows(onScreen, rowsBeneath(*this), stage().contentArea()).value_or(onScreen);
  const Point center = content_.contentToLocal(grown.center());
  backing_.setSize(grown.size());
  backing_.setPosition(center);
}

void LoadingGear::serveOnce(Lifetime work) {
  work_.emplace(std::move(work));
  work_->lifetime().onEnd(lifetime().guard([this] { hide(); }));
}

Weak<LoadingGear> showLoadingGear(Frame& frame, Lifetime work, Callback shown) {
  auto& gear = frame.stage.add<LoadingGear>(frame);
  gear.show(std::move(shown));
  gear.serveOnce(std::move(work));
  return gear;
}

}  // namespace zelvo
