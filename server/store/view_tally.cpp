/*
 * Keeps the counts in one map, ordered by app and then by day, with one mutex around each access.
 * take() empties the map, so of() no longer sees what was taken until putBack() merges it in
 * again.
 */
#include "server/store/view_tally.h"

#include <chrono>

#include <fmt/core.h>

namespace zelvo::server {

std::string ViewTally::today() {
  const std::chrono::year_month_day day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

void ViewTally::add(const std::string& app, const std::string& day) {
  const std::lock_guard lock(mutex_);
  ++counts_[{app, day}];
}

std::int64_t ViewTally::of(const std::string& app) const {
  const std::lock_guard lock(mutex_);
  std::int64_t sum = 0;
  // One app's days lie side by side, so the walk ends at another app's key.
  for (auto entry = counts_.lower_bound({app, ""}); entry != counts_.end() && entry->first.first == app;
       ++entry)
    sum += entry->second;
  return sum;
}

std::int64_t ViewTally::of(const std::string& app, const std::string& day) const {
  const std::lock_guard lock(mutex_);
  const auto entry = counts_.find({app, day});
  return entry == counts_.end() ? 0 : entry->second;
}

ViewTally::Counts ViewTally::take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(counts_, {});
}

void ViewTally::putBack(const Counts& counts) {
  const std::lock_guard lock(mutex_);
  // Views may have been added since take(): 5 put back onto 2 makes 7.
  for (const auto& [key, count] : counts) counts_[key] += count;
}

}  // namespace zelvo::server
