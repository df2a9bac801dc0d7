/*
 * Moves a strip of items, each with a place relative to the current one, while shift_ says how far
 * the current one is off the centre. A step slides the strip by whole places; finishStep() then
 * changes the current item and corrects shift_ by the same distance, so that rearranging the ring
 * shows no jump. Swipes that go far enough, the wheel, autoplay and goTo() all pass through
 * step(), and they share slide_ as their one animation.
 */
#include "widgets/scrollers/swipe_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double sideScale = 0.75;
/// In units a second, each second.
constexpr double deceleration = 40000;
/// The share of the spacing that a gesture must cover to make a step.
constexpr double snapThreshold = 0.2;
constexpr Duration stepTime = 500ms;
constexpr Duration autoplayPeriod = 2500ms;

using Seconds = std::chrono::duration<double>;

}  // namespace

SwipeMenu::SwipeMenu(Frame& frame, const Options& options)
    : Group(frame.stage, {options.left, options.top}),
      spacing_(options.width),
      zooms_(options.isZoomableObjects),
      strip_(add<Group>()) {
  const double height = options.height.value_or(frame.metrics.H);
  setId("swipe_menu");
  if (!options.maskFile.empty()) setMask(Mask{options.maskFile, {spacing_ / 2, height / 2}});
  if (!options.touchToObjects) {
    addTouchArea(*this, {.size = {spacing_ + options.extraWidthForRect, height}, .anchor = anchors::topLeft});
  }
  strip_.setY(height / 2);
  for (const auto& object : options.objects) {
    strip_.insert(*object);
    items_.push_back({object.get(), object->x()});
  }
  arrangeItems();

  touched.connect(*this, [this](const TouchEvent& touch) { return handleTouch(touch); });
  wheeled.connect(*this, [this](const WheelEvent& wheel) {
    stop();
    if (const double distance = sidewaysDistance(wheel)) distance < 0 ? next() : previous();
    return true;
  });
  // presence_ is the last member and so is destroyed first, while the signals and items that these
  // calls use still exist.
  presence_.lifetime().onEnd([this] {
    stop();
    finishStep();
  });
}

int SwipeMenu::wrapped(int position) const {
  // C++ keeps the sign of a remainder, hence the added size: of five items, 0 becomes 5 and 6
  // becomes 1.
  return ((position - 1) % getSize() + getSize()) % getSize() + 1;
}

void SwipeMenu::arrangeItems() {
  // The current item and those to its right make up the larger half of the ring.
  const int rightHalf = (getSize() + 1) / 2;
  for (int ahead = 0; ahead < getSize(); ++ahead) {
    Item& item = items_[wrapped(position_ + ahead) - 1];
    // Of five items, those 1 and 2 ahead stand on the right, and those 3 and 4 ahead at -2 and -1
    // places.
    item.place = spacing_ * (ahead < rightHalf ? ahead : ahead - getSize());
    item.node->setX(item.ownX + item.place);
  }
  setShift(shift_);
}

void SwipeMenu::setShift(double shift) {
  shift_ = shift;
  strip_.setX(Metrics::w + shift);
  if (!zooms_) return;
  for (const Item& item : items_) {
    // Full size at the centre, 0.875 half a place away, and 0.75 from one place on.
    item.node->setScale(std::lerp(1, sideScale, std::min(std::abs(item.place + shift) / spacing_, 1.0)));
  }
}

void SwipeMenu::slideTo(double shift, Duration time, Easing easing, Callback done) {
  if (time <= 0ms) {
    setShift(shift);
    return callIfSet(done);
  }
  const auto slide = [this, from = shift_, shift](double progress) {
    setShift(std::lerp(from, shift, progress));
  };
  slide_ = tween(loop(), *this, time, easing, slide, std::move(done));
}

void SwipeMenu::next() {
  if (!slide_.isRunning()) step(1, stepTime);
}

void SwipeMenu::previous() {
  if (!slide_.isRunning()) step(-1, stepTime);
}

void SwipeMenu::goTo(int position, Duration time) {
  stop();
  if (wrapped(position) == targeted()) return;
  // The step under way counts as made, and the new one starts from wherever the strip is.
  slide_.cancel();
  finishStep();
  // Of five items, going from 4 to 1 is 2 ahead, and from 1 to 5 is 4 ahead, which becomes one
  // step back.
  const int ahead = wrapped(position - position_ + 1) - 1;
  step(ahead < (getSize() + 1) / 2 ? ahead : ahead - getSize(), time);
}

void SwipeMenu::step(int steps, Duration time) {
  // A finger that is still down loses its drag, or its moves would fight the slide.
  drag_.reset();
  steps_ = steps;
  transition.emit({SwipeMenuTransition::Phase::Began, targeted(), position_});
  // A listener may have sent the carousel elsewhere, or removed it.
  if (!steps_ || slide_.isRunning()) return;
  slideTo(-steps * spacing_, time, Easing::InOutQuad, [this] { finishStep(); });
}

void SwipeMenu::finishStep() {
  if (!steps_) return;
  // targeted() reads steps_, so the position has to change before that is emptied. With places 100
  // apart, a full step ends at -100 + 100 = 0, and one cut short at -30 leaves the new item at 70.
  const int left = std::exchange(position_, targeted());
  shift_ += *std::exchange(steps_, {}) * spacing_;
  arrangeItems();
  transition.emit({SwipeMenuTransition::Phase::Ended, position_, left});
}

void SwipeMenu::play() {
  if (std::exchange(playing_, true)) return;
  // Of two items, the other one stands on the left.
  loop().every(autoplay_.restart(), autoplayPeriod, [this] { getSize() > 2 ? next() : previous(); });
}

void SwipeMenu::stop() {
  if (!std::exchange(playing_, false)) return;
  autoplay_.end();
  stopped.emit();
}

bool SwipeMenu::handleTouch(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) {
    // The touch that halts autoplay begins no drag.
    if (playing_) {
      stop();
      return true;
    }
    if (slide_.isRunning() || drag_) return false;
    drag_ = Drag{touch.finger, touch.position.x, touch.time};
    captureTouch(touch);
    return true;
  }
  if (!drag_ || drag_->finger != touch.finger) return false;
  if (touch.isLast()) {
    release(std::exchange(drag_, {})->velocity);
    return true;
  }
  const double moved = touch.position.x - std::exchange(drag_->lastX, touch.position.x);
  const Seconds elapsed = touch.time - std::exchange(drag_->lastTime, touch.time);
  // Two events with the same time keep the former speed, as there is nothing to divide by.
  if (elapsed > 0s) drag_->velocity = moved / elapsed.count();
  setShift(shift_ + moved);
  return true;
}

void SwipeMenu::release(double velocity) {
  Seconds glideTime(std::abs(velocity) / deceleration);
  // Even braking: 2000 units a second come to rest after 0.05 seconds and 50 units.
  double glide = velocity * glideTime.count() / 2;
  if (std::abs(glide) > spacing_) {
    glideTime *= spacing_ / std::abs(glide);
    glide = std::copysign(spacing_, glide);
  }

  const double reached = shift_ + glide;
  const auto glideThen = [&](Callback done) {
    slideTo(reached, std::chrono::round<Duration>(glideTime), Easing::OutExpo, std::move(done));
  };
  const auto stepOn = [this, reached] { step(reached > 0 ? -1 : 1, stepTime); };
  if (std::abs(reached) >= spacing_) {
    glideThen(stepOn);
  } else if (std::abs(reached) >= snapThreshold * spacing_) {
    stepOn();
  } else if (reached != 0 || shift_ != 0) {
    glideThen([this] { slideTo(0, stepTime, Easing::InOutQuad, {}); });
  }
}

}  // namespace zelvo
