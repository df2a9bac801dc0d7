/*
 * Turns each scripted action into touches, keys and passes of the phone's loop. Most actions first
 * call expect() or useKeyboard(), which settle the screen, and then send their input through the
 * remote control or the platform. Two clocks run side by side: the loop's virtual one, which moves
 * only when it is advanced here, and the real one, which requests and pages need. Every wait holds
 * the virtual clock while outside work is pending, and draws the real time for that from its own
 * copy of `patience_`.
 */
#include "drive/driver.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "desktop/phone.h"
#include "drive/visible_items.h"
#include "engine/stage.h"
#include "engine/touch_router.h"
#include "engine/web_view.h"

namespace zelvo {
namespace {

constexpr Duration frame = Loop::frameInterval;
constexpr Duration tapTime = 48ms;
// Virtual time, like `longestWait`; `webFrameTime` and `webPaintTime` are real time.
constexpr Duration longestSettle = 4s;
constexpr Duration longestWait = 15s;
/// A timer that is due within this is taken to be part of what the last action set off.
constexpr Duration shortTimer = 600ms;
/// A page does its work in real time, so each frame beside one is given some.
constexpr Duration webFrameTime = 4ms;
constexpr Duration webPaintTime = 400ms;
constexpr double pinchReach = 60;
constexpr int pinchSteps = 12;

Duration realTime() {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void processFor(RemoteControl& remote, Duration time) {
  for (const Duration end = realTime() + time; realTime() < end;) remote.processEvents(1ms);
}

// Joins the addresses of all web views below the node, so the result is one address only while
// there is one view; with none it is empty.
std::string urlIn(const Node& node) {
  if (const auto* page = dynamic_cast<const WebView*>(&node)) return page->url();
  std::string url;
  if (const Group* group = node.asGroup()) {
    for (const auto& child : group->children()) url += urlIn(*child);
  }
  return url;
}

}  // namespace

std::string Driver::pageUrl(const Target& page) {
  expect(page);
  return urlIn(phone_.engine().stage);
}

void Driver::tap(const Target& target) {
  hold(target, tapTime);
}

void Driver::hold(const Target& target, Duration time) {
  const Point position = expect(target).center();
  touchDown(position);
  wait(time);
  touchUp(position);
  // The clock doesn't move, but the loop still makes one pass after the finger lifts.
  wait(0ms);
}

void Driver::drag(const Target& from, const Target& to, Duration time, Duration holdFirst) {
  // Both ends are looked up before the finger goes down, because expect() settles and would let
  // time pass under a resting finger.
  const Point start = expect(from).center();
  const Point end = expect(to).center();
  touchDown(start);
  wait(holdFirst);
  // At least two moves, however short `time` is. The last one lands on `end`, and the finger lifts
  // with no wait after it, which keeps the flick's speed.
  const auto steps = std::max<Duration::rep>(time / frame, 2);
  for (int step = 1; step <= steps; ++step) {
    wait(frame);
    // Without the cast, the division would be one of integers and give 0 until the last step.
    touchMove(start + (end - start) * (static_cast<double>(step) / steps));
  }
  touchUp(end);
  wait(0ms);
}

void Driver::swipe(const Target& row, double distance) {
  // Starts half the distance before the middle: with the middle at 200, a distance of -300 runs
  // from 350 to 50.
  const Point from{phone_.engine().stage.screenArea().center().x - distance / 2, expect(row).center().y};
  drag(from, from + Point{distance, 0});
}

void Driver::pinch(const Target& center, double factor) {
  const Point middle = expect(center).center();
  // Both fingers act before the frame passes. With a factor of 2.5 they start 60 either side of
  // the middle, stand at 67.5 after the first move (scale 1.125) and end at 150.
  const auto spread = [&](TouchPhase phase, double scale) {
    phone_.engine().stage.touches().touch(phase, 1, middle - Point{pinchReach * scale, 0});
    phone_.engine().stage.touches().touch(phase, 2, middle + Point{pinchReach * scale, 0});
    wait(frame);
  };
  spread(TouchPhase::Began, 1);
  for (int step = 1; step <= pinchSteps; ++step) {
    spread(TouchPhase::Moved, 1 + (factor - 1) * step / pinchSteps);
  }
  spread(TouchPhase::Ended, factor);
}

void Driver::scroll(const Target& over, double steps) {
  remote_.wheel(expect(over).center(), steps);
}

void Driver::useKeyboard(const std::function<bool()>& keys) {
  // A tap doesn't wait for what it sets off, so the control that it opens may not have the
  // keyboard yet.
  settle();
  if (!keys()) fail("no text control has the keyboard");
  wait(0ms);
}

void Driver::type(const std::string& text) {
  useKeyboard([&] { return remote_.type(text); });
}

void Driver::paste(const std::string& text) {
  useKeyboard([&] { return remote_.paste(text); });
}

void Driver::clearText() {
  useKeyboard([&] {
    return remote_.press(RemoteControl::Key::SelectAll) && remote_.press(RemoteControl::Key::Backspace);
  });
}

void Driver::press(RemoteControl::Key key) {
  useKeyboard([&] { return remote_.press(key); });
}

void Driver::back() {
  settle();
  phone_.platform().pressBack();
  wait(0ms);
}

void Driver::shake() {
  settle();
  phone_.platform().shake();
}

void Driver::resume() {
  settle();
  // No virtual time passes between the two signals.
  phone_.platform().signal(SystemEvent::Suspend);
  phone_.platform().signal(SystemEvent::Resume);
}

// Compares a sum with the held requests: with two pending and two held, nothing is left to wait
// for.
bool Driver::isOutsideBusy() {
  return phone_.engine().http.pendingCount() + phone_.engine().files.pendingCount() +
             phone_.platform().schedule().pendingWrites() + (remote_.isLoadingPage() ? 1 : 0) >
         heldRequests_();
}

// Returns with work still pending once `patience` is used up; later calls with the same budget
// then handle events once and don't block. Advancing by 0ms lets the loop run without moving its
// clock.
void Driver::awaitOutside(Duration& patience) {
  remote_.processEvents();
  while (isOutsideBusy() && patience > 0ms) {
    const Duration start = realTime();
    remote_.processEvents(2ms);
    phone_.loop().advance(0ms);
    patience -= realTime() - start;
  }
}

void Driver::step(Duration time, Duration& patience) {
  awaitOutside(patience);
  phone_.loop().advance(time);
}

void Driver::wait(Duration time) {
  Loop& loop = phone_.loop();
  Duration patience = patience_;
  const Duration end = loop.now() + time;
  // Runs at least once, so that even wait(0ms) awaits outside work.
  do {
    awaitOutside(patience);
    // Jumps to the next tick, but by no less than a frame and no further than `end`. With no tick
    // due, the whole time passes in one jump.
    loop.advance(std::min(std::max(loop.timeToNextTick().value_or(time), frame), end - loop.now()));
  } while (loop.now() < end);
}

void Driver::settle() {
  Loop& loop = phone_.loop();
  Duration patience = patience_;
  const Duration end = loop.now() + longestSettle;
  // One frame passes before the first check, so that whatever the last action set off can begin.
  do {
    step(frame, patience);
  } while (loop.now() < end && (loop.isMoving() || loop.hasTimerWithin(shortTimer) || isOutsideBusy()));
  remote_.processEvents();
}

bool Driver::waitUntil(const std::function<bool()>& condition) {
  Duration patience = patience_;
  const Duration end = phone_.loop().now() + longestWait;
  // The condition is tested before the deadline, so one that already holds costs no time, and one
  // met on the last frame still counts.
  while (!condition()) {
    if (phone_.loop().now() >= end) return false;
    if (remote_.hasWebViews()) processFor(remote_, webFrameTime);
    step(frame, patience);
  }
  return true;
}

Rect Driver::expect(const Target& target) {
  // Bounds when a new search may begin; the last one can run on for another `longestWait`.
  const Duration end = phone_.loop().now() + longestWait;
  settle();
  std::optional<Rect> box = find(target);
  // Something that shows only in passing is not what is wanted.
  while (!box && phone_.loop().now() < end && waitUntil([&] { return sees(target); })) {
    settle();
    box = find(target);
  }
  if (!box) fail(target.describe() + " is not on the screen");
  remote_.paint();
  return *box;
}

// Not for points: find() always answers those, so the wait would end in an error.
void Driver::expectNo(const Target& target) {
  settle();
  if (!waitUntil([&] { return !sees(target); })) fail(target.describe() + " is still on the screen");
}

std::optional<Rect> Driver::find(const Target& target) {
  // An empty box centred on the point, whose center() gives the point back.
  if (const auto point = target.point()) return Rect::centeredOn(*point, {});
  const auto all = items();
  const auto topmost =
      std::find_if(all.rbegin(), all.rend(), [&](const ScreenItem& item) { return target.matches(item); });
  return topmost == all.rend() ? std::nullopt : std::optional(topmost->bounds);
}

std::vector<ScreenItem> Driver::items() {
  auto all = visibleItems(phone_.engine().stage);
  // Native items go last, and so count as topmost for find(), which searches from the end.
  std::ranges::move(remote_.nativeItems(), std::back_inserter(all));
  return all;
}

std::string Driver::dump() {
  std::string lines;
  for (const auto& [id, text, box] : items()) {
    lines += fmt::format("{:5.0f} {:5.0f} {:4.0f}x{:<4.0f}", box.x, box.y, box.width, box.height);
    if (!id.empty()) lines += " #" + id;
    // Line breaks are escaped to keep each item on one line.
    if (!text.empty()) lines += fmt::format(" \"{}\"", replaceAll(text, "\n", "\\n"));
    lines += '\n';
  }
  return lines;
}

void Driver::shot(const Path& file) {
  remote_.paint();
  processFor(remote_, remote_.hasWebViews() ? webPaintTime : 1ms);
  if (!remote_.saveScreenshot(file)) throw DriverError("can't write " + file.string());
}

// The dump is taken at the moment of failure, without settling first.
void Driver::fail(const std::string& what) {
  throw DriverError(fmt::format("{}. On the screen (x, y, size):\n{}", what, dump()));
}

}  // namespace zelvo
