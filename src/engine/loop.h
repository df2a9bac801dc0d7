// The one event loop and its clock. Timers, frames, input and replies all run through it, one event at a
// time. It has no thread of its own: the window calls tick(), and a test calls advance(). Work done on
// another thread comes back through deliver(), the one call that such a thread may make.
#pragma once

#include <chrono>
#include <ctime>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/signal.h"

namespace zelvo {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct UncaughtError {
  std::string message;
  /// The type of the exception.
  std::string origin;
  /// Where it was thrown, one frame a line, as far as the platform can tell.
  std::string stackTrace;
};

/// An exception caught on another thread, on its way to be thrown again on the loop's, and where it was
/// first thrown: a throw on the loop's thread since then says nothing of it.
struct CaughtException {
  std::exception_ptr exception;
  std::string stackTrace;
};

/// A name that the compiler mangled, of a type or a function, as the source spells it; a name that isn't
/// mangled comes back as it is.
std::string demangled(const char* name);

class Loop {
 public:
  enum class Clock { Real, Virtual };
  static constexpr Duration frameInterval = 16ms;

  /// `throwSite` tells, inside a handler on any thread, where that thread threw the exception being handled.
  explicit Loop(Clock clock, std::function<std::string()> throwSite = {});
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop();

  /// The time since the loop was made. It stands still during an event and during a frame.
  Duration now() const;
  /// Seconds since the epoch, by the same clock.
  std::time_t date() const;

  void after(Lifetime lifetime, Duration delay, Callback callback);
  /// Runs `callback` as an event of its own, as soon as the current one is over.
  void post(Lifetime lifetime, Callback callback) { after(std::move(lifetime), 0ms, std::move(callback)); }
  void every(Lifetime lifetime, Duration period, Callback callback);
  /// Calls back on every frame, after the frame's motions.
  void eachFrame(Lifetime lifetime, Callback callback);
  /// The same for something that moves and will come to rest; see isMoving().
  void eachMotionFrame(Lifetime lifetime, Callback callback);

  /// Runs `event`, hands what it throws to `uncaughtError`, and then destroys what it removed. Inside
  /// another event it simply becomes part of that one.
  void dispatch(const Callback& event);
  /// Keeps `object` until the current event is over.
  void disposeLater(std::shared_ptr<void> object);

  /// On any thread: runs `event` on the loop's, as an event of its own, at the next tick and in the order of
  /// the calls, unless `lifetime` has ended by then. The lifetime is asked only on the loop's thread, so the
  /// Scope that owns it must outlive the calling thread's deliveries.
  void deliver(Lifetime lifetime, Callback event);
  /// On any thread, after each delivery, so that a loop that sleeps wakes up to tick. Set it before anything
  /// delivers.
  void setWake(Callback wake);

  /// Runs what was delivered, then the timers that are due, and a frame if one is.
  void tick();
  /// How long until tick() has something to do; nothing when the loop is idle.
  std::optional<Duration> timeToNextTick() const;
  /// Moves the virtual clock on, through every timer and frame on the way.
  void advance(Duration time);

  bool isMoving() const { return motions_.hasListeners(); }
  /// Whether a timer that doesn't repeat is due within `time`.
  bool hasTimerWithin(Duration time) const;

  /// With no listener the exception travels on to whoever runs the loop.
  Signal<const UncaughtError&> uncaughtError;
  /// On any thread, inside a handler: the exception being handled, and where it was thrown.
  CaughtException caughtException() const;
  /// Throws `caught` again inside an event, where the report of it names the place of its first throw.
  [[noreturn]] void rethrow(const CaughtException& caught);
  /// After every event: there may be something new to paint or to wait for.
  Signal<> eventEnded;

 private:
  struct Timer {
    Lifetime lifetime;
    Callback callback;
    std::optional<Duration> period;
  };
  class TimeSample;

  Duration readClock() const;
  bool wantsFrames() const { return motions_.hasListeners() || frames_.hasListeners(); }
  void schedule(Duration delay, Timer timer);
  void takeDeliveries();
  void runDueTimers();
  void runFrame();
  void endEvent();

  Clock clock_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::system_clock::time_point startDate_ = std::chrono::system_clock::now();
  Duration virtualTime_{};
  std::optional<Duration> sample_;
  Duration nextFrame_{};
  bool dispatching_ = false;
  std::multimap<Duration, Timer> timers_;
  Signal<> motions_;
  Signal<> frames_;
  std::vector<std::shared_ptr<void>> disposed_;
  const std::function<std::string()> throwSite_;
  /// The exception that rethrow() is throwing, until the event's handler has read where it came from.
  std::optional<CaughtException> rethrown_;

  /// What other threads hand the loop: the one thing here that they touch.
  mutable std::mutex deliveriesMutex_;
  std::vector<Timer> deliveries_;
  Callback wake_;
};

}  // namespace zelvo
