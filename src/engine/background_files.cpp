#include "engine/background_files.h"

#include <algorithm>
#include <exception>

namespace zelvo {

BackgroundFiles::BackgroundFiles(Loop& loop) : loop_(loop) {}

BackgroundFiles::~BackgroundFiles() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

void BackgroundFiles::write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) {
  ++pending_;
  Unreported& unreported = unreported_[write.file];
  ++unreported.writes;
  const std::uint64_t number = ++unreported.newest;
  std::function<void(WriteResult)> writer = guarded(lifetime, std::move(done));
  {
    const std::scoped_lock lock(mutex_);
    const auto [waiting, isNew] = waiting_.try_emplace(write.file);
    Job& job = waiting->second;
    if (isNew) queue_.emplace_back(write.file);
    job.write = std::move(write);
    job.writers.push_back(std::move(writer));
    job.newest = number;
  }
  wakeWorker();
}

void BackgroundFiles::process(Callback job, Lifetime lifetime, Callback done) {
  ++pending_;
  {
    const std::scoped_lock lock(mutex_);
    queue_.emplace_back(Task{std::move(job), guarded(lifetime, std::move(done))});
  }
  wakeWorker();
}

void BackgroundFiles::wakeWorker() {
  if (!worker_.joinable())
    worker_ = std::jthread([this](const std::stop_token& stopping) { work(stopping); });
  wake_.notify_one();
}

bool BackgroundFiles::isWriting(const Path& file) const {
  return unreported_.contains(file);
}

std::optional<std::string> BackgroundFiles::read(const Path& file) const {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto waiting = waiting_.find(file); waiting != waiting_.end())
      return waiting->second.write.bytes;
    if (running_ && running_->write.file == file) return running_->write.bytes;
  }
  return readFile(file);
}

void BackgroundFiles::afterWrites(const Path& file, Lifetime lifetime, Callback done) {
  const auto unreported = unreported_.find(file);
  if (unreported == unreported_.end()) return loop_.post(lifetime, std::move(done));
  ++pending_;
  // Once every write has reported, only their completions are left, and this comes after them.
  if (unreported->second.reported == unreported->second.newest) {
    return callBack(guarded(lifetime, std::move(done)));
  }
  unreported->second.waiters.push_back({unreported->second.newest, guarded(lifetime, std::move(done))});
}

void BackgroundFiles::finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !running_ && !runningTask_; });
}

void BackgroundFiles::work(const std::stop_token& stopping) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Asked to stop, it still writes whatever waits.
    wake_.wait(lock, stopping, [this] { return !queue_.empty(); });
    if (queue_.empty()) return;
    auto next = std::move(queue_.front());
    queue_.pop_front();
    if (auto* task = std::get_if<Task>(&next)) {
      runTask(std::move(*task), lock);
    } else {
      runWrite(std::get<Path>(next), lock);
    }
    if (queue_.empty()) idle_.notify_all();
  }
}

void BackgroundFiles::runTask(Task task, std::unique_lock<std::mutex>& lock) {
  runningTask_ = true;
  lock.unlock();
  // What a job or a check throws, even for want of memory, is the loop's to report: here it would end
  // the program.
  std::optional<CaughtException> thrown;
  try {
    task.job();
  } catch (...) {
    thrown = loop_.caughtException();
  }
  // What the job held goes here, not on the loop.
  task.job = nullptr;
  lock.lock();
  // Moved, so that the loop holds the only reference to what was thrown and frees it there.
  loop_.deliver(scope_, [this, done = std::move(task.done), thrown = std::move(thrown)]() mutable {
    callBack(std::move(done));
    if (thrown) enqueue([this, thrown = std::move(*thrown)] { loop_.rethrow(thrown); });
  });
  runningTask_ = false;
}

void BackgroundFiles::runWrite(const Path& file, std::unique_lock<std::mutex>& lock) {
  running_ = std::move(waiting_.extract(file).mapped());
  lock.unlock();
  std::optional<CaughtException> thrown;
  WriteResult written = WriteResult::Failed;
  try {
    written = perform(running_->write);
  } catch (...) {
    thrown = loop_.caughtException();
  }
  lock.lock();
  loop_.deliver(scope_, [this, job = std::move(*running_), written, thrown = std::move(thrown)]() mutable {
    report(std::move(job), written, thrown);
  });
  running_.reset();
}

void BackgroundFiles::report(Job job, WriteResult written, const std::optional<CaughtException>& thrown) {
  const Path& file = job.write.file;
  Unreported& unreported = unreported_.at(file);
  unreported.reported = job.newest;
  // Each counts as writing until its completion has run.
  for (auto& writer : job.writers) {
    enqueue([this, file, writer = std::move(writer), written] {
      --pending_;
      calledBack(file);
      writer(written);
    });
  }
  // Those that came after the job's newest write wait on, however many writes come after them.
  std::vector<Waiter>& waiters = unreported.waiters;
  const auto later =
      std::ranges::find_if(waiters, [&](const Waiter& waiter) { return waiter.after > job.newest; });
  for (auto waiter = waiters.begin(); waiter != later; ++waiter) callBack(std::move(waiter->done));
  waiters.erase(waiters.begin(), later);
  if (!written) enqueue([this, written] { failed.emit(written); });
  if (thrown) enqueue([this, thrown = *thrown] { loop_.rethrow(thrown); });
}

void BackgroundFiles::calledBack(const Path& file) {
  const auto unreported = unreported_.find(file);
  if (--unreported->second.writes == 0) unreported_.erase(unreported);
}

void BackgroundFiles::callBack(Callback done) {
  enqueue([this, done = std::move(done)] {
    --pending_;
    done();
  });
}

void BackgroundFiles::enqueue(Callback event) {
  ready_.push_back(std::move(event));
  loop_.post(scope_, [this] {
    // Taken first: it may throw, or enqueue more.
    const Callback next = std::move(ready_.front());
    ready_.pop_front();
    next();
  });
}

}  // namespace zelvo
