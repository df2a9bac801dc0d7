#include "engine/loop.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>

namespace zelvo {
namespace {

/// Timers that keep posting one another must not starve frames and input.
constexpr int timersPerTick = 1000;

/// Of the exception being handled, which need not be a std::exception: a library may throw anything.
UncaughtError describeCurrentException() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  UncaughtError error{.message = "an exception that says nothing of itself",
                      .origin = type ? demangled(type->name()) : "unknown"};
  try {
    throw;
  } catch (const std::exception& exception) {
    error.message = exception.what();
  } catch (...) {
    // Of no standard type: the message above stands.
  }
  return error;
}

}  // namespace

std::string demangled(const char* name) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 ? readable.get() : name;
}

/// Holds the clock still while it lives, unless an outer sample already does.
class Loop::TimeSample {
 public:
  explicit TimeSample(Loop& loop) : loop_(loop), outer_(loop.sample_) { loop.sample_ = loop.now(); }
  ~TimeSample() { loop_.sample_ = outer_; }

 private:
  Loop& loop_;
  std::optional<Duration> outer_;
};

Loop::Loop(Clock clock, std::function<std::string()> throwSite)
    : clock_(clock), throwSite_(std::move(throwSite)) {}

Loop::~Loop() = default;

Duration Loop::readClock() const {
  if (clock_ == Clock::Virtual) return virtualTime_;
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - started_);
}

Duration Loop::now() const {
  return sample_ ? *sample_ : readClock();
}

std::time_t Loop::date() const {
  // The steady clock stops while the machine sleeps, so the real date is not counted from it.
  using std::chrono::system_clock;
  return system_clock::to_time_t(clock_ == Clock::Real ? system_clock::now() : startDate_ + virtualTime_);
}

void Loop::after(Lifetime lifetime, Duration delay, Callback callback) {
  schedule(delay, {std::move(lifetime), std::move(callback), std::nullopt});
}

void Loop::every(Lifetime lifetime, Duration period, Callback callback) {
  period = std::max(period, 1ms);
  schedule(period, {std::move(lifetime), std::move(callback), period});
}

void Loop::schedule(Duration delay, Timer timer) {
  timers_.emplace(now() + std::max(delay, 0ms), std::move(timer));
}

void Loop::eachFrame(Lifetime lifetime, Callback callback) {
  frames_.connect(std::move(lifetime), [this, callback = std::move(callback)] { dispatch(callback); });
}

void Loop::eachMotionFrame(Lifetime lifetime, Callback callback) {
  motions_.connect(std::move(lifetime), [this, callback = std::move(callback)] { dispatch(callback); });
}

void Loop::dispatch(const Callback& event) {
  if (dispatching_) return event();

  const TimeSample sample(*this);
  dispatching_ = true;
  // Whatever escapes, the event ends: a loop left dispatching would take every later event for part of
  // this one, and never destroy what they remove.
  try {
    try {
      event();
    } catch (...) {
      if (!uncaughtError.hasListeners()) throw;
      UncaughtError error = describeCurrentException();
      const auto rethrown = std::exchange(rethrown_, std::nullopt);
      if (rethrown && rethrown->exception == std::current_exception()) {
        error.stackTrace = rethrown->stackTrace;
      } else if (throwSite_) {
        error.stackTrace = throwSite_();
      }
      uncaughtError.emit(error);
    }
  } catch (...) {
    rethrown_.reset();
    endEvent();
    throw;
  }
  endEvent();
}

CaughtException Loop::caughtException() const {
  CaughtException caught{.exception = std::current_exception()};
  // Short of memory, it goes without its frames rather than end the program.
  try {
    if (throwSite_) caught.stackTrace = throwSite_();
  } catch (...) {
  }
  return caught;
}

void Loop::rethrow(const CaughtException& caught) {
  rethrown_ = caught;
  std::rethrow_exception(caught.exception);
}

void Loop::endEvent() {
  // A destructor may remove something more.
  while (!disposed_.empty()) std::exchange(disposed_, {}).clear();
  dispatching_ = false;
  eventEnded.emit();
}

void Loop::disposeLater(std::shared_ptr<void> object) {
  disposed_.push_back(std::move(object));
}

void Loop::deliver(Lifetime lifetime, Callback event) {
  const std::scoped_lock lock(deliveriesMutex_);
  deliveries_.push_back({std::move(lifetime), std::move(event), std::nullopt});
  // Under the lock, so that the wake can't be called once it has been taken away.
  if (wake_) wake_();
}

void Loop::setWake(Callback wake) {
  const std::scoped_lock lock(deliveriesMutex_);
  wake_ = std::move(wake);
}

void Loop::tick() {
  takeDeliveries();
  runDueTimers();
  if (wantsFrames() && now() >= nextFrame_) runFrame();
}

void Loop::takeDeliveries() {
  std::vector<Timer> delivered;
  {
    const std::scoped_lock lock(deliveriesMutex_);
    delivered.swap(deliveries_);
  }
  // As timers that are due, each runs as an event of its own, and one that throws leaves the rest waiting.
  for (Timer& delivery : delivered) schedule(0ms, std::move(delivery));
}

void Loop::runDueTimers() {
  std::vector<Timer> cancelled;
  for (auto timer = timers_.begin(); timer != timers_.end();) {
    const auto current = timer++;
    if (!current->second.lifetime.alive()) cancelled.push_back(std::move(timers_.extract(current).mapped()));
  }

  for (int count = 0; count < timersPerTick && !timers_.empty() && timers_.begin()->first <= now(); ++count) {
    const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
    if (!timer.lifetime.alive()) continue;
    if (timer.period) schedule(*timer.period, timer);
    dispatch(timer.callback);
  }
}

void Loop::runFrame() {
  const TimeSample sample(*this);
  nextFrame_ = now() + frameInterval;
  motions_.emit();
  frames_.emit();
}

std::optional<Duration> Loop::timeToNextTick() const {
  {
    const std::scoped_lock lock(deliveriesMutex_);
    if (!deliveries_.empty()) return 0ms;
  }
  std::optional<Duration> due;
  if (wantsFrames()) due = nextFrame_;
  const auto timer =
      std::ranges::find_if(timers_, [](const auto& entry) { return entry.second.lifetime.alive(); });
  if (timer != timers_.end()) due = std::min(due.value_or(Duration::max()), timer->first);
  if (!due) return std::nullopt;
  return std::max(*due - now(), 0ms);
}

void Loop::advance(Duration time) {
  if (clock_ != Clock::Virtual || dispatching_) throw std::logic_error("this loop can't be advanced now");
  const Duration end = virtualTime_ + time;
  tick();
  while (virtualTime_ < end) {
    virtualTime_ += std::clamp(timeToNextTick().value_or(time), 1ms, end - virtualTime_);
    // The last step ends on a frame, so that what is on screen belongs to the time asked for.
    if (virtualTime_ == end) nextFrame_ = end;
    tick();
  }
}

bool Loop::hasTimerWithin(Duration time) const {
  return std::any_of(timers_.begin(), timers_.upper_bound(now() + time),
                     [](const auto& entry) { return !entry.second.period && entry.second.lifetime.alive(); });
}

}  // namespace zelvo
