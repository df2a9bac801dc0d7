// The editions of published apps that pages were lately built from, so that the page of an app that nothing
// has changed since needn't wait for the store's turn, which a sign-in or an upload holds through a sync of
// the disk. Whatever the store commits makes every one of them stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/apps.h"

namespace zelvo::server {

class PublishedEditions {
 public:
  struct Published {
    /// The app's id.
    std::string app;
    Edition edition;
  };

  /// What was kept of the app whose public key is `key`, if the store has made no commit since: `commits` is
  /// how many it has made.
  std::shared_ptr<const Published> find(const std::string& key, std::uint64_t commits) const;
  /// Keeps what was read in a turn that saw `commits` commits.
  void keep(const std::string& key, std::shared_ptr<const Published> published, std::uint64_t commits);

 private:
  mutable std::mutex mutex_;
  std::uint64_t commits_ = 0;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, std::shared_ptr<const Published>> kept_;
};

}  // namespace zelvo::server
