/*
 * Turns each gesture into a series of calls to frame, which steps the app's loop, paints and keeps
 * the time if something was painted. Most gestures set off motion that playOut then follows to its
 * end, before the yardstick takes its own frames. Samples from all gestures gather in the same two
 * lists, from which frameAt draws its measurement.
 */
#include "bench/frame_meter.h"

#include <cmath>
#include <thread>

#include "bench/reference_scene.h"
#include "bench/sample_app.h"
#include "engine/renderer.h"
#include "engine/touch_router.h"

namespace zelvo::bench {
namespace {

// Counted on the loop's clock; it bounds motion that would never come to rest.
constexpr Duration longestMotion = 4s;
/// A timer that is due within this is taken to be part of the motion.
constexpr Duration shortTimer = 300ms;
constexpr Duration pinchTime = 400ms;
constexpr double pinchReach = 80;

}  // namespace

FrameMeter::FrameMeter(SampleApp& app, Yardstick& yardstick, const Effort& effort)
    : phone_(app.phone()), driver_(app.driver()), yardstick_(yardstick), effort_(effort) {}

double FrameMeter::frame(const Callback& touches) {
  // The backend works in real time, so the app's clock mustn't run away from it.
  if (isWaiting()) std::this_thread::sleep_for(Loop::frameInterval);
  const long paintsBefore = phone_.renderer().paintCount();
  const double time = timeOf([&] {
    callIfSet(touches);
    phone_.loop().advance(effort_.frameInterval);
    driver_.remote().paint();
    driver_.remote().processEvents();
  });
  if (phone_.renderer().paintCount() > paintsBefore) frames_.push_back(time);
  return time;
}

bool FrameMeter::isWaiting() const {
  return phone_.engine().http.pendingCount() + phone_.engine().files.pendingCount() > 0;
}

void FrameMeter::follow(Duration time, const std::function<void(double share)>& move) {
  // At 400 ms and a frame of 20 ms, this makes 20 steps with shares from 0.05 to 1. The last share
  // is exactly 1, which drag compares against.
  const auto steps = std::max<Duration::rep>(time / effort_.frameInterval, 2);
  for (int step = 1; step <= steps; ++step) frame([&] { move(static_cast<double>(step) / steps); });
}

void FrameMeter::playOut() {
  const Loop& loop = phone_.loop();
  const Duration end = loop.now() + longestMotion;
  while (loop.now() < end && (loop.isMoving() || loop.hasTimerWithin(shortTimer) || isWaiting())) {
    frame();
  }
  timeYardstick();
}

void FrameMeter::timeYardstick() {
  for (int count = 0; count < effort_.yardstickFramesPerGesture; ++count) {
    yardstickFrames_.push_back(yardstick_.timeFrame());
  }
}

Point FrameMeter::find(const Target& target) {
  const Point position = driver_.expect(target).center();
  // Finding it paints the stage; the window shows that frame before the gesture's first one is timed.
  driver_.remote().processEvents();
  return position;
}

void FrameMeter::tap(const Target& target) {
  const Point position = find(target);
  frame([&] { driver_.touchDown(position); });
  frame([&] { driver_.touchUp(position); });
  playOut();
}

void FrameMeter::drag(Point from, Point to, Duration time) {
  frame([&] { driver_.touchDown(from); });
  follow(time, [&](double share) {
    driver_.touchMove(from + (to - from) * share);
    // In the same frame as the last move: a frame of its own would let the finger rest before it
    // lifts.
    if (share == 1) driver_.touchUp(to);
  });
  playOut();
}

// For a factor of 2, each finger goes from 80 to 160 units off the centre, so the distance between
// them doubles from 160 to 320.
void FrameMeter::pinch(Point center, double factor) {
  const auto spread = [&](TouchPhase phase, double scale) {
    phone_.engine().stage.touches().touch(phase, 1, center - Point{pinchReach * scale, 0});
    phone_.engine().stage.touches().touch(phase, 2, center + Point{pinchReach * scale, 0});
  };
  frame([&] { spread(TouchPhase::Began, 1); });
  follow(pinchTime, [&](double share) { spread(TouchPhase::Moved, std::lerp(1, factor, share)); });
  frame([&] { spread(TouchPhase::Ended, factor); });
  playOut();
}

void FrameMeter::watch(Duration time) {
  // No playOut here, as endless motion would only run on to its limit.
  follow(time, [](double) {});
  timeYardstick();
}

double FrameMeter::workUntil(const Target& tapped, const Target& result) {
  const Point position = find(tapped);
  double work = frame([&] { driver_.touchDown(position); });
  work += frame([&] { driver_.touchUp(position); });
  // The target is looked for before each further frame, so the frame that brings it is the last
  // one added.
  for (const Duration end = phone_.loop().now() + longestMotion; !driver_.sees(result); work += frame()) {
    if (phone_.loop().now() > end) throw DriverError(result.describe() + " never came");
  }
  timeYardstick();
  return work;
}

Measurement FrameMeter::frameAt(double share) const {
  if (frames_.empty()) throw DriverError("a gesture moved nothing");
  return {percentile(frames_, share), yardstick()};
}

}  // namespace zelvo::bench
