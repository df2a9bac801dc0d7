// Uses a scripted phone as a patient person would: it finds a control, waits until the screen is at rest and
// touches it. Time is virtual, so animations cost nothing; requests and web pages are real and are awaited.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/remote_control.h"
#include "drive/target.h"

namespace zelvo {

/// Something that was needed never came. The message lists what was on the screen instead.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(Phone& phone) : phone_(phone), remote_(phone) {}

  RemoteControl& remote() { return remote_; }

  // Each of these waits for its target and for the screen to come to rest, and then acts. It does not wait
  // for what follows: the next one does, or settle(). A covered control is not reached.
  void tap(const Target& target);
  void hold(const Target& target, Duration time);
  /// The finger rests on `from` for `holdFirst`, and lifts while still moving: a short `time` is a flick.
  void drag(const Target& from, const Target& to, Duration time = 400ms, Duration holdFirst = 0ms);
  /// Sideways along a row, about the middle of the screen; a negative distance goes left.
  void swipe(const Target& row, double distance);
  void pinch(const Target& center, double factor);
  /// Turns the wheel; a negative count moves towards the end of a list.
  void scroll(const Target& over, double steps);
  /// Into the text control that has the keyboard.
  void type(const std::string& text);
  void paste(const std::string& text);
  void clearText();
  void enter() { press(RemoteControl::Key::Enter); }
  void press(RemoteControl::Key key);
  void back();
  void shake();
  void resume();

  // One finger, at once, for the tests of gestures and of the middle of an animation.
  void touchDown(Point position) { remote_.mouse(TouchPhase::Began, position); }
  void touchMove(Point position) { remote_.mouse(TouchPhase::Moved, position); }
  void touchUp(Point position) { remote_.mouse(TouchPhase::Ended, position); }

  /// Lets virtual time pass. The clock stands still while a request or a page is awaited.
  void wait(Duration time);
  /// Lets time pass until nothing moves and no short timer runs, or for a few seconds if that never happens.
  void settle();
  /// Lets time pass until `condition` holds; false when it doesn't within a bounded time.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
  /// How much real time one call may spend awaiting requests and pages before the clock moves on regardless.
  void setPatience(Duration patience) { patience_ = patience; }
  /// Tells how many requests a test's server is holding back. The clock doesn't wait for those.
  void setHeldRequests(std::function<int()> count) { heldRequests_ = std::move(count); }

  /// Waits until the target is on screen and at rest, and answers the box of its topmost match.
  Rect expect(const Target& target);
  void expectNo(const Target& target);
  /// Waits for the one web view that there is, and answers the address that it shows.
  std::string pageUrl(const Target& page);
  /// As things stand at this instant.
  bool sees(const Target& target) { return find(target).has_value(); }
  std::vector<ScreenItem> items();
  std::string dump();
  /// Of the screen as it is at this instant, with native controls and web views.
  void shot(const Path& file);

 private:
  std::optional<Rect> find(const Target& target);
  /// Takes the real time that it spends from `patience`.
  void step(Duration time, Duration& patience);
  bool isOutsideBusy();
  void awaitOutside(Duration& patience);
  void useKeyboard(const std::function<bool()>& keys);
  [[noreturn]] void fail(const std::string& what);

  Phone& phone_;
  RemoteControl remote_;
  Duration patience_ = 60s;
  std::function<int()> heldRequests_ = [] { return 0; };
};

}  // namespace zelvo
