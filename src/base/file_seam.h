// Where a test stands between the stored files and the system, to make their calls fail as a full or
// failing disk would. The program itself never fills it; then a call costs it one load and a branch.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "base/files.h"

namespace zelvo {

class FileSeam {
 public:
  virtual ~FileSeam() = default;

  /// Before a call of the system on `file`: the error with which it fails instead, or 0 to let it be made.
  /// Of a write, `size` is how many bytes it is given, and the seam may lower it to write only those.
  virtual int beforeCall(const Path& file, std::size_t* size) = 0;
};

namespace detail {
extern std::atomic<FileSeam*> installedSeam;
}

/// For every later call, on any thread. A seam is installed once and stays as long as the program, since a
/// call on another thread may be using it.
void installFileSeam(FileSeam& seam);

/// The error with which the call on `file` is to fail, or 0 when no seam is installed.
inline int seamFailure(const Path& file, std::size_t* size = nullptr) {
  FileSeam* const seam = detail::installedSeam.load(std::memory_order_acquire);
  return seam ? seam->beforeCall(file, size) : 0;
}

/// Makes a call of the system on `file` that the seam may fail instead: then it sets errno and answers -1,
/// as the call would.
template <class Call>
auto throughSeam(const Path& file, Call call) -> decltype(call()) {
  if (const int error = seamFailure(file)) {
    errno = error;
    return -1;
  }
  return call();
}

}  // namespace zelvo
