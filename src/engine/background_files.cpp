#include "engine/background_files.h"

#include <QCoreApplication>
#include <QObject>
#include <exception>

namespace zelvo {

/// Lives on the loop's thread, and takes the reports that are still on their way with it when it goes.
struct BackgroundFiles::Receiver : QObject {};

BackgroundFiles::BackgroundFiles(Loop& loop) : loop_(loop), receiver_(std::make_unique<Receiver>()) {}

BackgroundFiles::~BackgroundFiles() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

void BackgroundFiles::write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) {
  ++pending_;
  ++unreported_[write.file];
  std::function<void(WriteResult)> writer = guarded(lifetime, std::move(done));
  {
    const std::scoped_lock lock(mutex_);
    const auto [waiting, isNew] = waiting_.try_emplace(write.file);
    Job& job = waiting->second;
    if (isNew) queue_.emplace_back(write.file);
    job.write = std::move(write);
    job.writers.push_back(std::move(writer));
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
  if (!isWriting(file)) return loop_.post(lifetime, std::move(done));
  ++pending_;
  waiters_[file].push_back(guarded(lifetime, std::move(done)));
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
      runningTask_ = true;
      lock.unlock();
      std::exception_ptr thrown;
      try {
        task->job();
      } catch (...) {
        thrown = std::current_exception();
      }
      // What the job held goes here, not on the loop.
      task->job = nullptr;
      lock.lock();
      QMetaObject::invokeMethod(
          receiver_.get(),
          [this, done = std::move(task->done), thrown] {
            --pending_;
            loop_.dispatch([&] {
              if (thrown) std::rethrow_exception(thrown);
              done();
            });
          },
          Qt::QueuedConnection);
      runningTask_ = false;
    } else {
      auto waiting = waiting_.extract(std::get<Path>(next));
      running_ = std::move(waiting.mapped());
      lock.unlock();
      const WriteResult written = perform(running_->write);
      lock.lock();
      QMetaObject::invokeMethod(
          receiver_.get(), [this, job = std::move(*running_), written] { report(job, written); },
          Qt::QueuedConnection);
      running_.reset();
    }
    if (queue_.empty()) idle_.notify_all();
  }
}

void BackgroundFiles::report(Job job, WriteResult written) {
  pending_ -= static_cast<int>(job.writers.size());
  const Path& file = job.write.file;
  const bool isLast = (unreported_[file] -= static_cast<int>(job.writers.size())) == 0;
  std::vector<Callback> waiters;
  if (isLast) {
    unreported_.erase(file);
    waiters = std::move(waiters_[file]);
    waiters_.erase(file);
    pending_ -= static_cast<int>(waiters.size());
  }
  loop_.dispatch([&] {
    for (const auto& writer : job.writers) writer(written);
    for (const Callback& waiter : waiters) waiter();
    if (!written) failed.emit(written);
  });
}

}  // namespace zelvo
