/*
 * Keeps one scroll position and moves the content to it, always through moveTo, which also tells
 * the listeners. A touch becomes a drag that follow turns into steps; on release the content
 * coasts on the finger's speed and then settles at a resting place. The wheel moves it directly
 * and settles after a pause. Glides, coasting and the wheel's pause share motion_, so starting one
 * ends the one before, and isMoving is true during each.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes.h"
#include "engine/transition.h"

namespace zelvo {
namespace {

// The finger must travel farther than this before its direction is judged.
constexpr double dragSlop = 10;
/// Beyond an end the content follows the finger by this share.
constexpr double overscrollGive = 0.5;
/// The share of its speed that a flick keeps for each frame that it spends beyond an end.
constexpr double overscrollFriction = 0.55;
/// A flick's speed is that of the finger over this last stretch.
constexpr Duration speedWindow = 100ms;
// In units a millisecond.
constexpr double slowestSpeed = 0.05;
constexpr Duration settleTime = 280ms;
constexpr Duration wheelPause = 120ms;

}  // namespace

ScrollView::ScrollView(Stage& stage, Options options)
    : Group(stage, options.frame.at(anchors::topLeft)),
      options_(std::move(options)),
      background_(add<Rectangle>({.anchor = anchors::topLeft, .fill = options_.background})),
      content_(add<Group>()) {
  // Ended at once, so that isMoving is false until something starts a motion.
  motion_.end();
  setId(options_.id);
  setViewSize(viewSize());
  touched.connect(*this, [this](const TouchEvent& touch) { return handleTouch(touch); });
  wheeled.connect(*this, [this](const WheelEvent& wheel) { return handleWheel(wheel); });
}

// The position is kept even if the new size puts it out of range; keepInRange is what brings it
// back.
void ScrollView::setViewSize(Size size) {
  options_.frame.width = size.width;
  options_.frame.height = size.height;
  background_.setSize(size);
  setClip(Rect{0, 0, size.width, size.height});
  moveTo(position_);
}

double ScrollView::contentLength() const {
  return along(content_.localBounds().at(anchors::bottomRight));
}

// A view of 600 with content of 1000 and paddings of 20 gives 600 - 1040 = -440. Content that fits
// gives 0, so there is nothing to scroll.
double ScrollView::endPosition() const {
  const double length =
      options_.startPadding + std::max(contentLength(), options_.scrollLength) + options_.endPadding;
  return std::min(along({viewSize().width, viewSize().height}) - length, 0.0);
}

// std::clamp needs its bounds in order: endPosition is never above 0, so a pulledOpen_ of 0 or
// more is fine.
double ScrollView::inRange(double position) const {
  return std::clamp(position, endPosition(), pulledOpen_);
}

void ScrollView::keepInRange() {
  if (!drag_ && !isMoving()) moveTo(inRange(position_));
}

void ScrollView::moveTo(double position) {
  position_ = position;
  const double offset = options_.startPadding + position;
  content_.setPosition(options_.axis == Axis::Vertical ? Point{0, offset} : Point{offset, 0});
  scrolled.emit();
}

void ScrollView::stop() {
  motion_.end();
  // Taken out of arrived_ first, so that a callback that scrolls again doesn't get called a second
  // time.
  callIfSet(std::exchange(arrived_, {}));
}

void ScrollView::scrollTo(double position, Duration time, Callback done) {
  stop();
  if (time <= 0ms) {
    moveTo(position);
    return callIfSet(done);
  }
  arrived_ = std::move(done);
  // position_ is read after stop, whose callback may have moved the content.
  tween(
      loop(), motion_.restart(), time, Easing::OutQuad,
      [this, from = position_, position](double progress) { moveTo(std::lerp(from, position, progress)); },
      [this] { stop(); });
}

void ScrollView::takeFocus(const TouchEvent& touch) {
  // One finger holds the view at a time. A touch in its last phase is refused, as no later event
  // would clear the drag.
  if (drag_ || touch.isLast()) return;
  captureTouch(touch);
  drag_ = Drag{.finger = touch.finger, .start = touch.start, .trail = {{touch.time, along(touch.position)}}};
  dragged.emit(touch);
  if (!options_.locked) stop();
}

bool ScrollView::handleTouch(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) {
    takeFocus(touch);
    return true;
  }
  if (!drag_ || drag_->finger != touch.finger) return false;
  if (!touch.isLast()) {
    dragged.emit(touch);
    follow(touch);
    return true;
  }
  // Worked out before the reset, since it reads the trail. A cancelled touch, or one that never
  // scrolled, gives 0.
  const double speed =
      touch.phase == TouchPhase::Ended && drag_->scrolls == true ? releaseSpeed(touch.time) : 0;
  drag_.reset();
  dragged.emit(touch);
  // A listener may have started a scroll of its own.
  if (!isMoving() && !options_.locked) coast(speed);
  return true;
}

void ScrollView::follow(const TouchEvent& touch) {
  const Point travel = touch.position - drag_->start;
  // Decided once for the whole touch. In a vertical view a travel of (6, 9) is 10.8 long and more
  // down than across, so it scrolls; a tie scrolls too.
  if (!drag_->scrolls && travel.length() > dragSlop) {
    drag_->scrolls = std::abs(along(travel)) >= std::abs(along({travel.y, travel.x}));
  }
  if (drag_->scrolls != true || options_.locked) return;

  // The trail gets no samples while the direction is undecided, so the first step includes the
  // distance travelled until then.
  const double step = along(touch.position) - drag_->trail.back().place;
  drag_->trail.push_back({touch.time, along(touch.position)});
  while (drag_->trail.size() > 2 && touch.time - drag_->trail.front().time > speedWindow) {
    drag_->trail.pop_front();
  }

  stop();
  // Pulled open to 30, a finger step of 10 moves the content to 35.
  const double give = position_ == inRange(position_) ? 1 : overscrollGive;
  moveTo(options_.bounces ? position_ + step * give : inRange(position_ + step));
}

double ScrollView::releaseSpeed(Duration now) const {
  const Sample& first = drag_->trail.front();
  const Sample& last = drag_->trail.back();
  // A finger that rested before it lifted gives no flick; the second test avoids dividing by zero.
  if (now - last.time > speedWindow || now == first.time) return 0;
  return std::clamp((last.place - first.place) / (now - first.time).count(), -options_.maxVelocity,
                    options_.maxVelocity);
}

bool ScrollView::handleWheel(const WheelEvent& wheel) {
  if (options_.locked) return false;
  stop();
  const double distance = options_.axis == Axis::Vertical ? wheel.distance.y : sidewaysDistance(wheel);
  moveTo(inRange(position_ + distance));
  // The next wheel event ends this wait through stop, so only the last of a series settles.
  loop().after(motion_.restart(), wheelPause, [this] { settle(); });
  return true;
}

void ScrollView::coast(double speed) {
  if (std::abs(speed) < slowestSpeed || position_ != inRange(position_)) return settle();
  loop().eachMotionFrame(motion_.restart(), [this, speed, last = loop().now()]() mutable {
    const auto elapsed = static_cast<double>((loop().now() - std::exchange(last, loop().now())).count());
    const double position = position_ + speed * elapsed;
    const bool beyondEnd = position != inRange(position);
    // Scaled by the time elapsed, so that a late frame slows it as much as several punctual ones:
    // over two intervals a friction of 0.972 leaves 0.972² ≈ 0.945.
    speed *=
        std::pow(beyondEnd ? overscrollFriction : options_.friction, elapsed / Loop::frameInterval.count());
    moveTo(options_.bounces ? position : inRange(position));
    if (std::abs(speed) < slowestSpeed || (beyondEnd && !options_.bounces)) settle();
  });
}

void ScrollView::settle() {
  // An override of restingPosition must return a resting place unchanged. After the glide settle
  // runs again, and `stopped` is emitted only when rest equals the position exactly.
  const double rest = restingPosition(inRange(position_));
  motion_.end();
  if (rest == position_) return stopped.emit();
  tween(
      loop(), motion_.restart(), settleTime, Easing::OutQuad,
      [this, from = position_, rest](double progress) { moveTo(std::lerp(from, rest, progress)); },
      // The ends may have moved meanwhile.
      [this] { settle(); });
}

}  // namespace zelvo
