#include "frame/loading_gear.h"

#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/popup_parts.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

/// Centres the gear and its label together.
constexpr Point contentOffset{0, -32};
constexpr Color darkTint = Color::grey(0.2, 0.9);

}  // namespace

LoadingGear::LoadingGear(Frame& frame, Look look)
    : Group(frame.stage),
      frame_(frame),
      look_(look),
      dim_(addTouchBlocker(*this)),
      content_(add<Group>(frame.metrics.center() + contentOffset)),
      gear_(content_.add<popup::SpinningGear>()),
      label_(popup::addCaption(content_, "", popup::captionOffset)) {
  setId("loadingGear");
  setVisible(false);
  gear_.setScale(popup::smallestScale);
  label_.setAlpha(0);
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
