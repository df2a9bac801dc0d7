// Notices a loop that has stopped handling events, such as one caught in a loop of its own that never ends.
// The monkey tells it of every event that it sends and of every pause; when none comes for a while of real
// time, it reports the last events and where the loop's thread stands, and ends the program, since a thread
// that never returns can't be unwound.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace zelvo {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    /// Longer than the slowest event takes under the sanitizers, a restart included.
    Clock::duration stillness = std::chrono::seconds(20);
    /// Opens the report.
    std::string heading;
    std::size_t eventsReported = 30;
  };

  /// Watches the thread that makes it.
  explicit Watchdog(Options options);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  /// The loop handled an event; an empty one only says that it still turns.
  void beat(const std::string& event = {});

 private:
  void watch();
  [[noreturn]] void bark(Clock::duration still);

  Options options_;
  std::thread::native_handle_type watched_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool ending_ = false;
  Clock::time_point lastBeat_;
  std::deque<std::string> events_;
  std::thread thread_;
};

}  // namespace zelvo
