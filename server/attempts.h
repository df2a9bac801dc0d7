// Attempts that may be guesses, such as a sign-in with a wrong password, counted by who makes them. After a
// few within a while, each further one must wait, twice as long as the one before, up to a bound: a guesser
// is slowed to a few tries an hour, and the owner of an account is kept waiting minutes, never barred.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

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

  /// An attempt that `admit` let go. Until it ends it counts, for each of its makers that has failed before,
  /// as a failed one made when it began. It ends as no guess, forgotten, unless `wasAGuess` was called.
  class Attempt {
   public:
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    Attempt(Attempt&& other) noexcept;
    Attempt& operator=(Attempt&&) = delete;
    ~Attempt();

    void wasAGuess() { guessed_ = true; }

   private:
    friend Attempts;
    Attempt(Attempts& attempts, std::span<const std::string> whom, Clock::time_point began)
        : attempts_(&attempts), whom_(whom.begin(), whom.end()), began_(began) {}

    Attempts* attempts_;
    std::vector<std::string> whom_;
    Clock::time_point began_;
    bool guessed_ = false;
  };

  Attempts();
  explicit Attempts(Policy policy) : policy_(policy) {}

  /// How long the next attempt by `who` must still wait: zero when it may go now.
  std::chrono::seconds waitFor(const std::string& who, Clock::time_point now) const;
  /// The longest of those waits for any of `whom`.
  std::chrono::seconds waitFor(std::span<const std::string> whom, Clock::time_point now) const;
  /// An attempt by all of `whom` together, if none of them must wait; nothing otherwise.
  std::optional<Attempt> admit(std::span<const std::string> whom, Clock::time_point now);
  /// Clears what `who` had counted, as after a sign-in that succeeded.
  void forget(const std::string& who);

 private:
  struct Record {
    int count = 0;
    Clock::time_point last;
    /// Attempts admitted and not yet ended.
    int pending = 0;
  };

  std::chrono::seconds waitLocked(const std::string& who, Clock::time_point now) const;
  void countLocked(const std::string& who, Clock::time_point now);
  void end(const Attempt& attempt);

  /// What the attempt after `record` must wait from its last.
  std::chrono::seconds waitAfter(const Record& record) const;
  bool hasLapsed(const Record& record, Clock::time_point now) const {
    return record.pending == 0 && now - record.last >= waitAfter(record) + policy_.window;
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
