#include "widgets/scrollers/circular_scroller.h"

#include <cmath>

#include "engine/scroll_view.h"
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

}  // namespace

CircularScroller::CircularScroller(Stage& stage, Options options)
    : Group(stage), options_(options), strip_(add<Group>()) {
  touched.connect(*this, [this](const TouchEvent& touch) { return playing_ && handleTouch(touch); });
  wheeled.connect(*this, [this](const WheelEvent& wheel) {
    if (!playing_) return false;
    halt();
    moveStrip(sidewaysDistance(wheel));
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
    std::abs(speed_) < slowestSpeed ? halt() : moveStrip(speed_);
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
