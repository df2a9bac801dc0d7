#include "support/file_faults.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "base/file_seam.h"

namespace zelvo {
namespace {

/// What the faults that are alive make of each call. It outlives them, since a call on another thread may
/// still be asking it when they go.
class FaultTable final : public FileSeam {
 public:
  struct Faults {
    std::vector<Path> folders;
    int first = 0;
    int error = 0;
    FileFaults::Lasting lasting = FileFaults::Lasting::FromThenOn;
  };

  void arm(Faults faults) {
    const std::scoped_lock lock(mutex_);
    if (armed_) throw std::logic_error("a test's file faults are already made");
    faults_ = std::move(faults);
    armed_ = true;
    lifted_ = false;
    calls_ = 0;
    failures_ = 0;
  }
  void disarm() {
    const std::scoped_lock lock(mutex_);
    armed_ = false;
  }
  void lift() {
    const std::scoped_lock lock(mutex_);
    lifted_ = true;
  }
  int calls() const {
    const std::scoped_lock lock(mutex_);
    return calls_;
  }
  int failures() const {
    const std::scoped_lock lock(mutex_);
    return failures_;
  }

  int beforeCall(const Path& file, std::size_t* size) override {
    const std::scoped_lock lock(mutex_);
    if (!armed_ ||
        std::ranges::none_of(faults_.folders, [&](const Path& folder) { return holds(folder, file); }))
      return 0;
    const int call = ++calls_;
    const bool fails =
        faults_.lasting == FileFaults::Lasting::Once ? call == faults_.first : call >= faults_.first;
    if (!fails || lifted_) return 0;
    if (faults_.error != FileFaults::shortWrite) {
      ++failures_;
      return faults_.error;
    }
    if (size && *size > 1) {
      ++failures_;
      *size /= 2;
    }
    return 0;
  }

 private:
  static bool holds(const Path& folder, const Path& file) {
    return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
  }

  mutable std::mutex mutex_;
  Faults faults_;
  bool armed_ = false;
  bool lifted_ = false;
  int calls_ = 0;
  int failures_ = 0;
};

FaultTable& table() {
  // Never destroyed: a writer's thread may make a call as the program ends.
  static auto* const faults = new FaultTable;
  return *faults;
}

// The backend's database, whose files the file layer doesn't write, reaches them through a layer of its own
// that asks the same table. It is SQLite's default in every test program, from before a backend opens its
// database, since a test makes its faults once the backend is running.

/// A file of the database, followed in the same memory by the system's file that does the work.
struct CountedFile {
  sqlite3_file base;
  std::string path;
};

constexpr std::size_t systemFileOffset = (sizeof(CountedFile) + alignof(std::max_align_t) - 1) /
                                         alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_vfs* systemFiles() {
  // Found before the counting layer takes its place as the default.
  static sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  return files;
}

sqlite3_file* systemFileOf(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<std::byte*>(file) + systemFileOffset);
}

const std::string& pathOf(sqlite3_file* file) {
  return reinterpret_cast<CountedFile*>(file)->path;
}

/// SQLite's answer for a call on `path` that the faults fail, or SQLITE_OK.
int faultOf(const std::string& path, int otherwise, std::size_t* size = nullptr) {
  const int error = path.empty() ? 0 : FileFaults::nextCallOn(path, size);
  if (error == 0) return SQLITE_OK;
  return WriteResult::ofError(error) == WriteResult::StorageFull ? SQLITE_FULL : otherwise;
}

template <auto method, class... Arguments>
auto forward(sqlite3_file* file, Arguments... arguments) {
  sqlite3_file* system = systemFileOf(file);
  return (system->pMethods->*method)(system, arguments...);
}

/// A call of `method` that the faults may fail with `otherwise`.
template <auto method, int otherwise, class... Arguments>
int counted(sqlite3_file* file, Arguments... arguments) {
  if (const int fault = faultOf(pathOf(file), otherwise)) return fault;
  return forward<method>(file, arguments...);
}

int close(sqlite3_file* file) {
  const int result = forward<&sqlite3_io_methods::xClose>(file);
  reinterpret_cast<CountedFile*>(file)->~CountedFile();
  return result;
}

int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  auto size = static_cast<std::size_t>(count);
  if (const int fault = faultOf(pathOf(file), SQLITE_IOERR_WRITE, &size)) return fault;
  const int result = forward<&sqlite3_io_methods::xWrite>(file, bytes, static_cast<int>(size), offset);
  // The system's layer answers a write that stops short as one that found the storage full.
  return result == SQLITE_OK && size < static_cast<std::size_t>(count) ? SQLITE_FULL : result;
}

int unmapShared(sqlite3_file* file, int remove) {
  // SQLite goes on whatever this answers, but a failure still counts.
  faultOf(pathOf(file), SQLITE_IOERR_SHMMAP);
  return forward<&sqlite3_io_methods::xShmUnmap>(file, remove);
}

constexpr sqlite3_io_methods countedMethods{
    .iVersion = 3,
    .xClose = close,
    .xRead = forward<&sqlite3_io_methods::xRead>,
    .xWrite = write,
    .xTruncate = counted<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE>,
    .xSync = counted<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC>,
    .xFileSize = forward<&sqlite3_io_methods::xFileSize>,
    .xLock = forward<&sqlite3_io_methods::xLock>,
    .xUnlock = forward<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = forward<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = counted<&sqlite3_io_methods::xShmMap, SQLITE_IOERR_SHMMAP>,
    .xShmLock = counted<&sqlite3_io_methods::xShmLock, SQLITE_IOERR_SHMLOCK>,
    .xShmBarrier = forward<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = unmapShared,
    .xFetch = forward<&sqlite3_io_methods::xFetch>,
    .xUnfetch = forward<&sqlite3_io_methods::xUnfetch>,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* counted = new (file) CountedFile{.base = {.pMethods = nullptr}, .path = name ? name : ""};
  sqlite3_file* system = systemFileOf(file);
  system->pMethods = nullptr;
  int result = faultOf(counted->path, SQLITE_CANTOPEN);
  if (result == SQLITE_OK) result = systemFiles()->xOpen(systemFiles(), name, system, flags, outFlags);
  // SQLite closes a file whose methods are set, also when its opening failed.
  if (system->pMethods) {
    file->pMethods = &countedMethods;
  } else {
    counted->~CountedFile();
  }
  return result;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
  if (const int fault = faultOf(name, SQLITE_IOERR_DELETE)) return fault;
  return systemFiles()->xDelete(systemFiles(), name, syncFolder);
}

sqlite3_vfs makeCountedFiles() {
  sqlite3_vfs files = *systemFiles();
  files.szOsFile = static_cast<int>(systemFileOffset) + systemFiles()->szOsFile;
  files.zName = "zelvo-counted";
  files.pNext = nullptr;
  files.xOpen = open;
  files.xDelete = remove;
  return files;
}

/// Puts the table between the system and every file layer of the program, before any test begins.
[[maybe_unused]] const bool seamsInstalled = [] {
  installFileSeam(table());
  static sqlite3_vfs files = makeCountedFiles();
  if (const int error = sqlite3_vfs_register(&files, 1); error != SQLITE_OK) {
    std::fprintf(stderr, "The database's files can't be counted: %s\n", sqlite3_errstr(error));
    std::abort();
  }
  return true;
}();

}  // namespace

FileFaults::FileFaults(std::vector<Path> folders, int first, int error, Lasting lasting) {
  for (Path& folder : folders) {
    folder = folder.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
  }
  table().arm({.folders = std::move(folders), .first = first, .error = error, .lasting = lasting});
}

FileFaults::~FileFaults() {
  table().disarm();
}

int FileFaults::calls() const {
  return table().calls();
}

int FileFaults::failures() const {
  return table().failures();
}

void FileFaults::lift() {
  table().lift();
}

int FileFaults::nextCallOn(const Path& file, std::size_t* size) {
  return table().beforeCall(file, size);
}

}  // namespace zelvo
