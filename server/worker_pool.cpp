#include "server/worker_pool.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zelvo::server {
namespace {

/// Of the nice values, which go from -20 to 19: a tenth of the processor's time against a thread at 0.
constexpr int backgroundNiceness = 10;

/// Lowers the calling thread's priority alone. A system that refuses it only leaves the thread as it was.
void runInBackground() {
  (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), backgroundNiceness);
  // Nor does a long job, once woken, take the processor from a thread that has it.
  const sched_param parameters{};
  (void)::sched_setscheduler(0, SCHED_BATCH, &parameters);
}

}  // namespace

WorkerPool::WorkerPool(int workerCount, std::size_t queueLimit, Priority priority) : queueLimit_(queueLimit) {
  threads_.reserve(workerCount);
  for (int index = 0; index < workerCount; ++index)
    threads_.emplace_back([this, priority] { work(priority); });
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

void WorkerPool::work(Priority priority) {
  if (priority == Priority::Background) runInBackground();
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
