// What the monkey does, and how often.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/native_text.h"
#include "engine/touch_router.h"
#include "frame/frame.h"
#include "script/monkey/monkey.h"
#include "script/monkey/plausible_text.h"
#include "script/script_runner.h"

namespace zelvo {
namespace {

constexpr Duration tapTime = 32ms;
constexpr Duration longestHold = 1500ms;
// Also the shortest press that hold() makes.
constexpr Duration longestGap = 200ms;
constexpr int dragSteps = 5;
constexpr Duration slowestDragStep = 80ms;
constexpr double longestDrag = 500;
constexpr double mostWheelSteps = 8;
constexpr double mostHeldEvents = 12;

constexpr double offCenterShare = 0.3;
constexpr double heldDragShare = 0.2;
constexpr double interruptedShare = 0.1;
constexpr double typingShare = 0.6;
constexpr double replacingShare = 0.85;
constexpr double submittingShare = 0.6;

/// How much a control is liked, by the start of its name. The ways onward are few among the many things that
/// a screen offers, and the ways back would otherwise keep the monkey in the shallows.
constexpr std::pair<std::string_view, double> likings[] = {
    {"next", 6},       {"done", 4},         {"submit", 4},          {"save", 4},
    {"publish", 4},    {"link_to", 8},      {"back", .3},           {"close", .3},
    {"home_back", .3}, {"record_back", .3}, {"category_header", .3}};

// The first row whose prefix fits wins, so a longer prefix has to stand before a shorter one that
// it begins with. "next_page" gives 6, and a name that fits no row gives 1.
double likingFor(std::string_view name) {
  const auto found =
      std::ranges::find_if(likings, [&](const auto& row) { return name.starts_with(row.first); });
  return found == std::end(likings) ? 1 : found->second;
}

std::string describe(Point point) {
  return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

}  // namespace

struct Monkey::Move {
  void (Monkey::*make)();
  double weight;
};

void Monkey::makeMove() {
  static constexpr Move moves[] = {{&Monkey::tapControl, 60}, {&Monkey::tapAnywhere, 6},
                                   {&Monkey::tapTwice, 4},    {&Monkey::tapWithTwoFingers, 3},
                                   {&Monkey::hold, 2},        {&Monkey::drag, 14},
                                   {&Monkey::pinch, 1},       {&Monkey::scroll, 3},
                                   {&Monkey::pressBack, 2.5}, {&Monkey::shake, .4},
                                   {&Monkey::resume, .4},     {&Monkey::notify, .1},
                                   {&Monkey::slowNetwork, 2}, {&Monkey::restart, .03},
                                   {&Monkey::reinstall, .01}};

  // Comes before any roll of the dice: once the app has asked to exit, the only move is a restart.
  if (runner_.phone().platform().surroundings().exitRequested) return restart();
  // type() dereferences the keyboard focus, so it relies on this check. Even with a field in
  // focus, four moves in ten still come from the table.
  if (!sighting_.hasDialog && runner_.frame().stage.keyboardFocus() && dice_.chance(typingShare)) {
    return type();
  }
  (this->*dice_.oneOf(moves, [](const Move& move) { return move.weight; }).make)();
}

// Chooses where a gesture goes and records it before the gesture is made, so the record already
// holds a move that then fails. With no control in sight, the point is anywhere on the screen and
// the recorded name is empty.
Point Monkey::aim(std::string_view gesture) {
  Point position = dice_.within(runner_.frame().stage.screenArea());
  std::string name;
  if (!sighting_.controls.empty()) {
    const std::string screen = sighting_.screens.empty() ? "" : sighting_.screens.front();
    const LiveControl& control = dice_.oneOf(sighting_.controls, [&](const LiveControl& candidate) {
      // Each use makes a control less likely, by a square root: "next" weighs 6 at first, 6 / 3 =
      // 2 after 8 uses and 1 after 35. The key includes the front screen, so one name on two
      // screens is counted apart.
      return likingFor(candidate.name) / std::sqrt(1 + uses_[screen + candidate.name]);
    });
    ++uses_[screen + control.name];
    name = control.name;
    position = dice_.chance(offCenterShare) ? dice_.within(control.bounds) : control.bounds.center();
  }
  record(fmt::format("{} {} #{}", gesture, describe(position), name));
  return position;
}

// A point on one of the sighted pages is left alone: no touch is sent and no time passes.
// Elsewhere the loop runs between press and release, so the app can handle the press while the
// finger is down.
void Monkey::touch(Point position, Duration time) {
  if (std::ranges::any_of(sighting_.pages, [&](const Rect& page) { return page.contains(position); })) return;
  driver().touchDown(position);
  runner_.phone().loop().advance(time);
  driver().touchUp(position);
}

void Monkey::tap(const LiveControl& control) {
  record("tap #" + control.name);
  touch(control.bounds.center(), tapTime);
}

void Monkey::tapControl() {
  touch(aim("tap"), tapTime);
}

void Monkey::tapAnywhere() {
  const Point position = dice_.within(runner_.frame().stage.screenArea());
  record("tap " + describe(position));
  touch(position, tapTime);
}

void Monkey::tapTwice() {
  const Point position = aim("tap twice");
  touch(position, tapTime);
  pass(dice_.between(0ms, longestGap));
  touch(position, tapTime);
}

// The first finger stays down while the second taps. Both go straight to the touch router, so the
// check for pages in touch() doesn't apply, and aim() may choose the same control twice.
void Monkey::tapWithTwoFingers() {
  if (sighting_.hasDialog) return tapControl();
  TouchRouter& touches = runner_.frame().stage.touches();
  const Point first = aim("press");
  const Point second = aim("and tap");
  touches.touch(TouchPhase::Began, 1, first);
  touches.touch(TouchPhase::Began, 2, second);
  touches.touch(TouchPhase::Ended, 2, second);
  pass(dice_.between(0ms, longestHold));
  touches.touch(TouchPhase::Ended, 1, first);
}

void Monkey::hold() {
  const Point position = aim("hold");
  touch(position, dice_.between(longestGap, longestHold));
}

void Monkey::drag() {
  const double length = dice_.between(-longestDrag, longestDrag);
  // Along one axis, along the other, or slanted; a negative length reverses the direction. The
  // slant's second length is rolled whichever way is then chosen.
  const Point ways[] = {{length, 0}, {0, length}, {length, dice_.between(-longestDrag, longestDrag)}};
  const Point way = dice_.oneOf(ways);
  const Point start = aim(fmt::format("drag by {} from", describe(way)));
  const Duration stepTime = dice_.between(Loop::frameInterval, slowestDragStep);
  Loop& loop = runner_.phone().loop();

  driver().touchDown(start);
  if (dice_.chance(heldDragShare)) loop.advance(longestHold);
  for (int step = 1; step <= dragSteps; ++step) {
    loop.advance(stepTime);
    // Reckoned from the start rather than from the last step: a way of 300 passes 60, 120, 180 and
    // 240, and step 5 lands on the very point of the release.
    driver().touchMove(start + way * (static_cast<double>(step) / dragSteps));
  }
  // Back comes while the finger is still down. A cancelled end is rolled separately, so one drag
  // can have both.
  if (dice_.chance(interruptedShare)) pressBack();
  driver().remote().mouse(dice_.chance(interruptedShare) ? TouchPhase::Cancelled : TouchPhase::Ended,
                          start + way);
}

void Monkey::pinch() {
  const Point position = aim("pinch");
  // With a dialog up, the gesture has been recorded and counted by aim(), but nothing is sent.
  if (!sighting_.hasDialog) {
    driver().remote().pinchWheel(position, dice_.between(-mostWheelSteps, mostWheelSteps));
  }
}

void Monkey::scroll() {
  const Point position = aim("scroll");
  if (!sighting_.hasDialog) driver().remote().wheel(position, dice_.between(-mostWheelSteps, mostWheelSteps));
}

void Monkey::type() {
  const std::string text = plausibleText(*runner_.frame().stage.keyboardFocus(), dice_);
  record(fmt::format("type \"{}\"", replaceAll(text, "\n", "\\n")));
  // A key press lets replies through, and which of them had come by then would be left to chance.
  driver().wait(0ms);
  RemoteControl& remote = driver().remote();
  if (dice_.chance(replacingShare)) remote.press(RemoteControl::Key::SelectAll);
  // The backspace takes the place of the text, which has been recorded all the same. After
  // SelectAll it acts on the whole selection.
  if (dice_.chance(interruptedShare)) {
    remote.press(RemoteControl::Key::Backspace);
  } else {
    dice_.chance(replacingShare) ? remote.paste(text) : remote.type(text);
  }
  if (dice_.chance(submittingShare)) remote.press(RemoteControl::Key::Enter);
}

void Monkey::pressBack() {
  record("back");
  runner_.phone().platform().pressBack();
}

void Monkey::shake() {
  record("shake");
  runner_.phone().platform().shake();
}

void Monkey::resume() {
  record("resume");
  runner_.phone().platform().signal(SystemEvent::Suspend);
  runner_.phone().platform().signal(SystemEvent::Resume);
}

void Monkey::notify() {
  record("notification");
  runner_.phone().platform().deliver({.kind = Notification::Kind::Remote,
                                      .text = "News",
                                      .custom = {{"u", "https://example.com/news"}},
                                      .inForeground = true});
}

void Monkey::slowNetwork() {
  // Set before the tap, so it already holds when the tap takes effect. The roll is cut to a whole
  // number: with events_ at 40, a roll of 5.7 gives 45.
  repliesDue_ = events_ + static_cast<int>(dice_.between(1, mostHeldEvents));
  tapControl();
}

void Monkey::restart() {
  record("restart");
  runner_.restartAtOnce();
}

void Monkey::reinstall() {
  // The runner's reinstall() throws unless the data folder is fresh, so on any other folder this
  // becomes a restart.
  if (!runner_.hasFreshDataFolder()) return restart();
  record("reinstall");
  runner_.reinstall();
}

}  // namespace zelvo
