#include "server/attempts.h"

#include <algorithm>

namespace zelvo::server {
namespace {

constexpr std::size_t prunedBeyond = 10'000;

}  // namespace

Attempts::Attempts() : Attempts(Policy{}) {}

std::chrono::seconds Attempts::waitFor(const std::string& who, Clock::time_point now) const {
  const std::scoped_lock lock(mutex_);
  const auto found = records_.find(who);
  if (found == records_.end()) return {};
  const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - found->second.last);
  return std::max(waitAfter(found->second) - waited, std::chrono::seconds(0));
}

std::chrono::seconds Attempts::waitAfter(const Record& record) const {
  const int beyond = record.count - policy_.allowed;
  if (beyond < 0) return {};
  // Doubled for each attempt beyond those allowed; the bound comes long before the shift could overflow.
  return std::min<std::chrono::seconds>(policy_.firstWait * (1L << std::min(beyond, 30)),
                                        policy_.longestWait);
}

void Attempts::count(const std::string& who, Clock::time_point now) {
  const std::scoped_lock lock(mutex_);
  prune(now);
  Record& record = records_[who];
  if (hasLapsed(record, now)) record.count = 0;
  ++record.count;
  record.last = now;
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
