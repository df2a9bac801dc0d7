// A program that is started to be measured. It inherits the offscreen display, and ends with this object.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zelvo::bench {

class ChildProcess {
 public:
  /// Not through a fork, which takes the longer the more memory this process has.
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();

  /// Waits for the next line of its output. Throws if it ends instead.
  std::string readLine();
  /// Waits for it to end, and answers all that it printed since the last line read. Throws if it failed.
  std::string readToEnd();
  /// The most that has been resident so far, shared libraries included.
  double peakMegabytes() const;

 private:
  std::string program_;
  pid_t id_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};

}  // namespace zelvo::bench
