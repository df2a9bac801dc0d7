// The file service that the app saves through. It hands every write to the writer of the files, and keeps
// the newest write of each file that failed, so that what the user made reaches the disk once there is room
// again without the user doing anything: it is written again as soon as any later write succeeds, on a
// timer that waits 2 s and then twice as long each time, up to a minute, when the app comes back to the
// front, and before the app is left or closed. A restart is the only thing that loses it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/file_service.h"
#include "base/signal.h"
#include "engine/loop.h"

namespace zelvo {

class Platform;

class RetryingFiles final : public FileService {
 public:
  static constexpr Duration firstRetry = 2s;
  static constexpr Duration longestRetry = 1min;

  RetryingFiles(Loop& loop, FileService& writer, Platform& platform);
  RetryingFiles(const RetryingFiles&) = delete;
  RetryingFiles& operator=(const RetryingFiles&) = delete;
  /// Tries what is kept a last time. The completions don't come.
  ~RetryingFiles() override;

  /// A failure keeps the write, and `done` learns it; once a later try succeeds, `done` learns that too.
  void write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) override;
  bool isWriting(const Path& file) const override { return writer_.isWriting(file); }
  /// A kept write counts as what the file holds.
  std::optional<std::string> read(const Path& file) const override;
  void afterWrites(const Path& file, Lifetime lifetime, Callback done) override {
    writer_.afterWrites(file, std::move(lifetime), std::move(done));
  }
  void process(Callback job, Lifetime lifetime, Callback done) override {
    writer_.process(std::move(job), std::move(lifetime), std::move(done));
  }
  void finish() override { writer_.finish(); }
  int pendingCount() const override { return writer_.pendingCount(); }

  /// Tries what is kept once more, and returns once every write is over: for when the app is left or closed.
  void writeKeptNow();
  /// Drops what is kept of the files under `folder`, which is about to go.
  void forget(const Path& folder);
  /// Whether anything that failed is still waiting for room.
  bool keepsAny() const { return !kept_.empty(); }

  /// Tells of each write asked for that failed, but not of the tries again that fail.
  Signal<WriteResult> failed;
  /// Everything kept has been written since the last failure that was told.
  Signal<> safeAgain;

 private:
  struct Kept {
    FileWrite write;
    /// The completion of the write that was asked for.
    std::function<void(WriteResult)> done;
    std::uint64_t number = 0;
  };
  enum class Attempt { Asked, Retry };

  void hand(FileWrite write, std::function<void(WriteResult)> done, Attempt attempt);
  void settle(FileWrite write, const std::function<void(WriteResult)>& done, std::uint64_t number,
              Attempt attempt, WriteResult written);
  /// Hands each kept write that isn't being written to the writer again.
  void retryKept();
  void retryLater();

  Loop& loop_;
  FileService& writer_;
  /// The number of the newest write asked for of each file.
  std::map<Path, std::uint64_t> newest_;
  std::map<Path, Kept> kept_;
  int underWay_ = 0;
  /// Whether a failure has been told since nothing was kept.
  bool told_ = false;
  Duration nextRetry_ = firstRetry;
  Scope timer_;
  Scope scope_;
};

}  // namespace zelvo
