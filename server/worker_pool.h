// A fixed number of threads that run jobs in the order offered, with a bounded queue, so that a flood of work
// is refused at once instead of waiting without end and holding what each job holds.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zelvo::server {

class WorkerPool {
 public:
  enum class Priority {
    Normal,
    /// For long work that nobody waits on a page for: the system gives the other threads of the machine,
    /// those of the process first, the processor before these whenever they want it.
    Background,
  };

  WorkerPool(int workerCount, std::size_t queueLimit, Priority priority = Priority::Normal);
  /// Runs what is queued still, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// False, and the job dropped, when `queueLimit` jobs wait already.
  bool offer(std::function<void()> job);

 private:
  void work(Priority priority);

  std::size_t queueLimit_;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::deque<std::function<void()>> jobs_;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zelvo::server
