#include "script/monkey/watchdog.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <execinfo.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <pthread.h>

#include "desktop/stack_trace.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;

/// How often it looks, and how long it waits for the watched thread to say where it stands.
constexpr auto lookInterval = 100ms;
constexpr auto answerTime = 2s;
constexpr int deepestFrame = 64;
/// What the driver answers for a failed script.
constexpr int failure = 1;

/// What the watched thread writes from its signal handler, which may touch nothing else.
struct Standing {
  std::array<void*, deepestFrame> frames{};
  std::atomic<int> count{-1};
};
Standing standing;

void noteStanding(int /*signal*/) {
  const int count = backtrace(standing.frames.data(), deepestFrame);
  standing.count.store(count, std::memory_order_release);
}

int standingSignal() {
  return SIGRTMIN + 3;
}

/// The frames of the watched thread, less those of the signal's own handling.
std::string whereItStands(std::thread::native_handle_type thread) {
  struct sigaction action {};
  action.sa_handler = noteStanding;
  sigemptyset(&action.sa_mask);
  if (sigaction(standingSignal(), &action, nullptr) != 0 || pthread_kill(thread, standingSignal()) != 0) {
    return "(its stack can't be read)";
  }
  const auto end = Watchdog::Clock::now() + answerTime;
  while (standing.count.load(std::memory_order_acquire) < 0 && Watchdog::Clock::now() < end) {
    std::this_thread::sleep_for(10ms);
  }
  const int count = standing.count.load(std::memory_order_acquire);
  if (count < 0) return "(it doesn't answer)";
  // The handler itself, and the kernel's return to it.
  constexpr int handling = 2;
  const int skipped = std::min(count, handling);
  return describedStack(
      std::span(standing.frames).subspan(skipped, static_cast<std::size_t>(count - skipped)));
}

}  // namespace

Watchdog::Watchdog(Options options)
    : options_(std::move(options)), watched_(pthread_self()), lastBeat_(Clock::now()) {
  // The first call loads what backtrace() needs, which a signal handler must not.
  std::array<void*, 1> warmUp{};
  backtrace(warmUp.data(), 1);
  thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  woken_.notify_all();
  thread_.join();
}

void Watchdog::beat(const std::string& event) {
  const std::scoped_lock lock(mutex_);
  lastBeat_ = Clock::now();
  if (event.empty()) return;
  events_.push_back(event);
  if (events_.size() > options_.eventsReported) events_.pop_front();
}

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!woken_.wait_for(lock, lookInterval, [this] { return ending_; })) {
    const Clock::duration still = Clock::now() - lastBeat_;
    if (still >= options_.stillness) bark(still);
  }
}

void Watchdog::bark(Clock::duration still) {
  std::string report = options_.heading + ", after these events:\n";
  for (const std::string& event : events_) report += "  " + event + '\n';
  report += fmt::format("the loop has handled no event for {:.1f} s. It stands at:\n",
                        std::chrono::duration<double>(still).count());
  report += whereItStands(watched_);
  fmt::print(stderr, "{}\n", report);
  std::fflush(stderr);
  // The watched thread holds whatever it holds for good, so nothing may wait for it: no destructor runs.
  std::_Exit(failure);
}

}  // namespace zelvo
