#include "server/worker_pool.h"

namespace zelvo::server {

WorkerPool::WorkerPool(int workerCount, std::size_t queueLimit) : queueLimit_(queueLimit) {
  threads_.reserve(workerCount);
  for (int index = 0; index < workerCount; ++index) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wakeUp_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::offer(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    if (jobs_.size() >= queueLimit_) return false;
    jobs_.push_back(std::move(job));
  }
  wakeUp_.notify_one();
  return true;
}

void WorkerPool::work() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wakeUp_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace zelvo::server
