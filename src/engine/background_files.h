// The phone's file service: one thread writes and syncs the stored files, in the order in which they were
// saved, and hands each outcome back to the loop, where every completion runs as an event of its own. The
// app's own code never runs on that thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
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

  /// A check that throws fails the write, and what it threw reaches the loop after the completions.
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
    /// The number, among the writes of its file, of the newest that it stands for.
    std::uint64_t newest = 0;
  };
  /// Work that process() was handed. Its completion is only moved on the writer's thread, never called.
  struct Task {
    Callback job;
    Callback done;
  };
  struct Waiter {
    /// It waits for the writes of its file up to this number.
    std::uint64_t after;
    Callback done;
  };
  /// The writes of one file that have yet to report, and who waits for them.
  struct Unreported {
    /// Those whose completions have yet to run.
    int writes = 0;
    /// The number of the newest write of the file asked for.
    std::uint64_t newest = 0;
    /// The number of the newest write of the file whose outcome has come to the loop.
    std::uint64_t reported = 0;
    /// In the order in which they waited, and so of the writes that they wait for.
    std::vector<Waiter> waiters;
  };

  void work(const std::stop_token& stopping);
  /// On the writer's thread, with `lock` held but while the work is done.
  void runTask(Task task, std::unique_lock<std::mutex>& lock);
  void runWrite(const Path& file, std::unique_lock<std::mutex>& lock);
  /// Starts the thread on the first call.
  void wakeWorker();
  /// On the loop's thread.
  void report(Job job, WriteResult written, const std::optional<CaughtException>& thrown);
  /// On the loop's thread, as a completion of a write of `file` runs.
  void calledBack(const Path& file);
  /// On the loop's thread: runs `done` as an event of its own, and counts it as having called back then.
  void callBack(Callback done);
  /// On the loop's thread: runs `event` as an event of its own, after those enqueued before it, so that the
  /// outcomes come in the order of the work.
  void enqueue(Callback event);

  Loop& loop_;
  /// Only on the loop's thread, but for the copies of its lifetime that the writer hands the loop.
  Scope scope_;
  /// Only on the loop's thread.
  int pending_ = 0;
  std::map<Path, Unreported> unreported_;
  /// The completions that enqueue() has posted, in its order.
  std::deque<Callback> ready_;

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
