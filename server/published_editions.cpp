/*
 * Keeps editions in memory under one lock, all of them from the same commit count, and drops the
 * whole lot when an edition comes with another count or wouldn't fit.
 */
#include "server/published_editions.h"

namespace zelvo::server {
namespace {

/// Of documents, names and icons together; past it they are forgotten and kept again as pages ask.
constexpr std::size_t keptBytesLimit = 16 << 20;

std::size_t sizeOf(const Edition& edition) {
  return edition.document.size() + edition.name.size() + edition.icon.size();
}

}  // namespace

std::shared_ptr<const PublishedEditions::Published> PublishedEditions::find(const std::string& key,
                                                                            std::uint64_t commits) const {
  const std::lock_guard lock(mutex_);
  if (commits != commits_) return nullptr;
  const auto found = kept_.find(key);
  return found == kept_.end() ? nullptr : found->second;
}

void PublishedEditions::keep(const std::string& key, std::shared_ptr<const Published> published,
                             std::uint64_t commits) {
  const std::size_t size = sizeOf(published->edition);
  // Checked first, since one edition over the limit would otherwise empty the rest and still not
  // fit.
  if (size > keptBytesLimit) return;
  const std::lock_guard lock(mutex_);
  if (commits != commits_ || bytes_ + size > keptBytesLimit) {
    kept_.clear();
    bytes_ = 0;
    commits_ = commits;
  }
  // A key already kept stays as it is, and its bytes aren't counted twice.
  if (kept_.emplace(key, std::move(published)).second) bytes_ += size;
}

}  // namespace zelvo::server
