#include "server/attempts.h"

#include <algorithm>
#include <utility>

namespace zelvo::server {
namespace {

constexpr std::size_t prunedBeyond = 10'000;

}  // namespace

Attempts::Attempts() : Attempts(Policy{}) {}

Attempts::Attempt::Attempt(Attempt&& other) noexcept
    : attempts_(std::exchange(other.attempts_, nullptr)),
      whom_(std::move(other.whom_)),
      began_(other.began_),
      guessed_(other.guessed_) {}

Attempts::Attempt::~Attempt() {
  if (attempts_) attempts_->end(*this);
}

std::chrono::seconds Attempts::waitFor(const std::string& who, Clock::time_point now) const {
  const std::scoped_lock lock(mutex_);
  return waitLocked(who, now);
}

std::chrono::seconds Attempts::waitFor(std::span<const std::string> whom, Clock::time_point now) const {
  const std::scoped_lock lock(mutex_);
  std::chrono::seconds longest{};
  for (const std::string& who : whom) longest = std::max(longest, waitLocked(who, now));
  return longest;
}

std::optional<Attempts::Attempt> Attempts::admit(std::span<const std::string> whom, Clock::time_point now) {
  const std::scoped_lock lock(mutex_);
  if (std::ranges::any_of(whom, [&](const std::string& who) { return waitLocked(who, now).count() > 0; })) {
    return std::nullopt;
  }
  prune(now);
  for (const std::string& who : whom) ++records_[who].pending;
  return Attempt(*this, whom, now);
}

std::chrono::seconds Attempts::waitLocked(const std::string& who, Clock::time_point now) const {
  const auto found = records_.find(who);
  if (found == records_.end()) return {};
  Record record = found->second;
  // Once one has failed, an attempt that hasn't ended counts as one that failed as it began: guesses made
  // side by side can't all pass the check before the first is known. Before any has failed, a crowd behind
  // one address that all sign in at once isn't held up.
  if (record.pending > 0 && record.count > 0) {
    record.count += record.pending;
    record.last = std::max(record.last, now);
  }
  const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - record.last);
  return std::max(waitAfter(record) - waited, std::chrono::seconds(0));
}

std::chrono::seconds Attempts::waitAfter(const Record& record) const {
  const int beyond = record.count - policy_.allowed;
  if (beyond < 0) return {};
  // Doubled for each attempt beyond those allowed; the bound comes long before the shift could overflow.
  return std::min<std::chrono::seconds>(policy_.firstWait * (1L << std::min(beyond, 30)),
                                        policy_.longestWait);
}

void Attempts::countLocked(const std::string& who, Clock::time_point now) {
  Record& record = records_[who];
  if (hasLapsed(record, now)) record.count = 0;
  ++record.count;
  record.last = std::max(record.last, now);
}

void Attempts::end(const Attempt& attempt) {
  const std::scoped_lock lock(mutex_);
  for (const std::string& who : attempt.whom_) {
    // A sign-in that succeeded meanwhile may have forgotten it, and another attempt begun a record anew.
    const auto found = records_.find(who);
    if (found == records_.end()) continue;
    found->second.pending = std::max(found->second.pending - 1, 0);
    if (attempt.guessed_) {
      countLocked(who, attempt.began_);
    } else if (found->second.count == 0 && found->second.pending == 0) {
      records_.erase(found);
    }
  }
}

void Attempts::forget(const std::string& who) {
  const std::scoped_lock lock(mutex_);
  records_.erase(who);
}

void Attempts::prune(Clock::time_point now) {
  if (records_.size() < prunedBeyond) return;
  std::erase_if(records_, [&](const auto& entry) { return hasLapsed(entry.second, now); });
}

}  // namespace zelvo::server
