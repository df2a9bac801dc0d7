// A full or failing disk under some folders, for the tests of what the phone and the backend do then.
#pragma once

#include <vector>

#include "base/files.h"

namespace zelvo {

/// Makes the files under some folders fail as a full or failing disk would. Every call of the system that
/// the file layer and the backend's database make on a file there is counted from 1: an open, a write, a
/// sync, a rename, a removal, a change of its mode, a folder made, a damaged file moved aside, and the
/// database's truncations and shared memory. From the `first` of them on each fails with `error` (ENOSPC or
/// EIO, say), or only that one when the fault is `Once`. Calls elsewhere are neither counted nor failed. One
/// may be alive at a time, and the calls may come on any thread.
class FileFaults {
 public:
  enum class Lasting { Once, FromThenOn };
  /// As an error: each write that fails writes only half of what it is given, and answers that count as
  /// the system may. The other calls are made. The database's layer, which can't answer a count, writes
  /// the half and then fails as full.
  static constexpr int shortWrite = -1;

  FileFaults(std::vector<Path> folders, int first, int error, Lasting lasting = Lasting::FromThenOn);
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults();

  /// How many calls on files under the folders have been made so far.
  int calls() const;
  /// How many calls it has failed or cut short so far.
  int failures() const;
  /// From now on no call fails. They are still counted.
  void lift();

  /// For the calls that are counted: the error with which the next one on `file` must fail, or 0. Of a
  /// write, `size` is how many bytes it is given, and what a short write lowers.
  static int nextCallOn(const Path& file, std::size_t* size = nullptr);
};

}  // namespace zelvo
