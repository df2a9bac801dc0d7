// Attempts that may be guesses, such as a sign-in with a wrong password, counted by who makes them. After a
// few within a while, each further one must wait, twice as long as the one before, up to a bound: a guesser
// is slowed to a few tries an hour, and the owner of an account is kept waiting minutes, never barred.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zelvo::server {

class Attempts {
 public:
  using Clock = std::chrono::steady_clock;

  struct Policy {
    /// As many as this within the window need no wait.
    int allowed = 5;
    /// Counting begins again once this has passed with no attempt after the wait was over.
    std::chrono::seconds window = std::chrono::minutes(15);
    std::chrono::seconds firstWait = std::chrono::seconds(30);
    std::chrono::seconds longestWait = std::chrono::minutes(15);
  };

  Attempts();
  explicit Attempts(Policy policy) : policy_(policy) {}

  /// How long the next attempt by `who` must still wait: zero when it may go now.
  std::chrono::seconds waitFor(const std::string& who, Clock::time_point now) const;
  /// Counts an attempt that was made.
  void count(const std::string& who, Clock::time_point now);
  /// Clears what `who` had counted, as after a sign-in that succeeded.
  void forget(const std::string& who);

 private:
  struct Record {
    int count = 0;
    Clock::time_point last;
  };

  /// What the attempt after `record` must wait from its last.
  std::chrono::seconds waitAfter(const Record& record) const;
  bool hasLapsed(const Record& record, Clock::time_point now) const {
    return now - record.last >= waitAfter(record) + policy_.window;
  }
  /// Drops the records whose window has passed, once there are many, since anyone may add them.
  void prune(Clock::time_point now);

  const Policy policy_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Record> records_;
};

/// What the backend counts, in memory: a restart forgets it.
struct Limits {
  /// Wrong passwords, by account and by client address.
  Attempts signIns;
  /// Requests for a password link, by client address.
  Attempts resetRequests;
};

}  // namespace zelvo::server
