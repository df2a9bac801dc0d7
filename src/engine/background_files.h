// The phone's file service: one thread writes and syncs the stored files, in the order in which they were
// saved, and each completion comes back as an event of the loop. The app's own code never runs on it.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "base/file_service.h"
#include "base/signal.h"
#include "engine/loop.h"

namespace zelvo {

class BackgroundFiles final : public FileService {
 public:
  explicit BackgroundFiles(Loop& loop);
  BackgroundFiles(const BackgroundFiles&) = delete;
  BackgroundFiles& operator=(const BackgroundFiles&) = delete;
  /// Every write that was asked for is on disk before this returns. Completions that haven't come are
  /// dropped.
  ~BackgroundFiles() override;

  void write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) override;
  bool isWriting(const Path& file) const override;
  std::optional<std::string> read(const Path& file) const override;
  void afterWrites(const Path& file, Lifetime lifetime, Callback done) override;
  void process(Callback job, Lifetime lifetime, Callback done) override;
  void finish() override;
  int pendingCount() const override { return pending_; }

  /// Tells of each write that failed, once its completions have learnt it, even when none of them is
  /// left to: the user hears of every file that couldn't be written.
  Signal<WriteResult> failed;

 private:
  /// The newest write of one file, and the completions of every write that it stands for.
  struct Job {
    FileWrite write;
    std::vector<std::function<void(WriteResult)>> writers;
  };
  /// Work that process() was handed. Its completion is only moved on the writer's thread, never called.
  struct Task {
    Callback job;
    Callback done;
  };
  struct Receiver;

  void work(const std::stop_token& stopping);
  /// Starts the thread on the first call.
  void wakeWorker();
  /// On the loop's thread.
  void report(Job job, WriteResult written);
  Loop& loop_;
  std::unique_ptr<Receiver> receiver_;
  /// Only on the loop's thread.
  int pending_ = 0;
  /// Files whose writes have yet to report, and how many.
  std::map<Path, int> unreported_;
  /// For each of those files, who waits for its writes.
  std::map<Path, std::vector<Callback>> waiters_;

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  /// Files with a write that waits and tasks, the longest-waiting first, and those writes.
  std::deque<std::variant<Path, Task>> queue_;
  std::map<Path, Job> waiting_;
  /// The write under way.
  std::optional<Job> running_;
  bool runningTask_ = false;
  /// Declared last, so that it stops before the rest goes.
  std::jthread worker_;
};

}  // namespace zelvo
