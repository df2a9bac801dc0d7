// Views of published pages, counted in memory as they come and written to the database a batch at a time, so
// that no page view waits for the disk. Whoever reads a count adds what is counted here and not yet written.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace zelvo::server {

class ViewTally {
 public:
  /// An app's id and a day of UTC, as "2024-12-31".
  using Key = std::pair<std::string, std::string>;
  using Counts = std::map<Key, std::int64_t>;

  /// Today, as SQLite's `date('now')` gives it.
  static std::string today();

  /// From any thread.
  void add(const std::string& app, const std::string& day);
  /// What is counted of `app` and not yet written: on every day, or on `day`.
  std::int64_t of(const std::string& app) const;
  std::int64_t of(const std::string& app, const std::string& day) const;

  /// Takes every count, to be written.
  Counts take();
  /// Counts again what was taken and couldn't be written.
  void putBack(const Counts& counts);

 private:
  mutable std::mutex mutex_;
  Counts counts_;
};

}  // namespace zelvo::server
