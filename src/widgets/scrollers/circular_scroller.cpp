#include "widgets/scrollers/circular_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scroll_view.h"
#include "engine/transition.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

// Speeds are in units a frame.
constexpr double fastestSpeed = 60;
constexpr double slowestSpeed = 0.1;
constexpr double framesPerMillisecond = 60 / 1000.0;
constexpr double friction = 0.97;
constexpr double releaseBoost = 1.2;
/// A finger that has rested for longer than this doesn't flick.
constexpr Duration restTime = 50ms;
constexpr double centerReach = 100;
/// Below this the strip stops coasting freely and glides to a place with an item at the centre.
constexpr double settlingSpeed = 20;
/// To a tapped item, and back to the nearest one, or on to it from a standstill.
constexpr Duration settleTime = 500ms;
constexpr Duration longestSettle = 1500ms;
/// The wheel leaves the strip to settle once it has been still for this long.
constexpr Duration wheelRest = 250ms;

}  // namespace

CircularScroller::CircularScroller(Stage& stage, Options options)
    : Group(stage), options_(options), strip_(add<Group>()) {
  touched.connect(*this, [this](const TouchEvent& touch) { return playing_ && handleTouch(touch); });
  wheeled.connect(*this, [this](const WheelEvent& wheel) {
    if (!playing_) return false;
    halt();
    moveStrip(sidewaysDistance(wheel));
    loop().after(momentum_.restart(), wheelRest, [this] { settle(); });
    return true;
  });
}

std::vector<Node*> CircularScroller::getAllThumbnails() const {
  std::vector<Node*> items;
  for (const auto& item : strip_.children()) items.push_back(item.get());
  return items;
}

void CircularScroller::play() {
  halt();
  playing_ = true;
}

void CircularScroller::stop() {
  halt();
  playing_ = false;
  drag_.reset();
}

void CircularScroller::reset() {
  halt();
  double x = options_.itemMargin;
  for (const auto& item : strip_.children()) item->setX(std::exchange(x, x + step()));
}

Node& CircularScroller::goTo(int item) {
  Node& node = *strip_.children().at(item - 1);
  halt();
  moveStrip(Metrics::w - strip_.x() - node.x());
  return node;
}

void CircularScroller::slideTo(int item) {
  halt();
  glide(Metrics::w - strip_.x() - strip_.children().at(item - 1)->x(), settleTime);
}

bool CircularScroller::handleTouch(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began && !drag_) {
    halt();
    drag_ = Drag{touch.finger, touch.position.x, touch.time};
    captureTouch(touch);
    return true;
  }
  if (!drag_ || drag_->finger != touch.finger) return false;
  if (touch.time - drag_->lastTime > restTime) speed_ = 0;
  if (touch.isLast()) {
    drag_.reset();
    coast();
  } else {
    follow(touch);
  }
  return true;
}

void CircularScroller::follow(const TouchEvent& touch) {
  const double moved = touch.position.x - std::exchange(drag_->lastX, touch.position.x);
  if (const Duration elapsed = touch.time - std::exchange(drag_->lastTime, touch.time); elapsed > 0ms) {
    const double measured = moved / (elapsed.count() * framesPerMillisecond);
    speed_ = speed_ > 0 ? (speed_ + measured) / 2 : measured;
  }
  moveStrip(moved);
}

void CircularScroller::coast() {
  speed_ *= releaseBoost;
  loop().eachMotionFrame(momentum_.restart(), [this] {
    speed_ = std::abs(speed_) > fastestSpeed ? std::copysign(fastestSpeed, speed_) : speed_ * friction;
    moveStrip(speed_);
    if (std::abs(speed_) <= settlingSpeed) settle();
  });
}

void CircularScroller::settle() {
  const auto& items = strip_.children();
  if (items.empty()) return halt();
  // Where friction alone would stop the strip after this frame, and from there to the nearest place with an
  // item at the centre. All items stand a whole number of steps apart.
  const double speed = speed_ * friction;
  const double coasting = speed / (1 - friction);
  const double distance =
      coasting + std::remainder(Metrics::w - strip_.x() - items.front()->x() - coasting, step());
  // Going on, the glide sets off at the strip's speed; going back, or from a standstill, it takes its time.
  const bool goesOn = distance * speed > 0 && std::abs(speed) >= slowestSpeed;
  const Duration onward(std::lround(2 * distance / speed / framesPerMillisecond));
  glide(distance, goesOn ? std::min(onward, longestSettle) : settleTime);
}

void CircularScroller::glide(double distance, Duration time) {
  speed_ = 0;
  if (distance == 0) return momentum_.end();
  tween(loop(), momentum_.restart(), time, Easing::OutQuad,
        [this, distance, done = 0.0](double progress) mutable {
          moveStrip(distance * progress - std::exchange(done, distance * progress));
        });
}

void CircularScroller::halt() {
  speed_ = 0;
  momentum_.end();
}

void CircularScroller::moveStrip(double distance) {
  strip_.translate({distance, 0});
  const auto items = getAllThumbnails();
  const double lap = step() * items.size();
  nearCenter_.resize(items.size());
  for (std::size_t index = 0; index < items.size() && !isRemoved(); ++index) {
    // Of all the laps on which an item could stand, it takes the one nearest to the centre.
    const double fromCenter = std::remainder(strip_.x() + items[index]->x() - Metrics::w, lap);
    items[index]->setX(Metrics::w + fromCenter - strip_.x());

    const bool wasNear = nearCenter_[index];
    nearCenter_[index] = std::abs(fromCenter) < centerReach;
    if (nearCenter_[index] && !wasNear) centered.emit(*items[index], static_cast<int>(index) + 1);
  }
}

}  // namespace zelvo
