/*
 * Puts a SQLite VFS in front of the system's default one. It is a copy of the default with its own
 * open and delete, and an opened file gets a method table that passes calls on to the system's
 * file behind it. Open builds both halves in memory that SQLite provides, and close ends both.
 * Where a fault is due, its error is returned and the system isn't called.
 */
#include "server/store/counted_files.h"

#include <cstddef>
#include <new>
#include <string>

#include <sqlite3.h>

#include "base/files.h"

namespace zelvo::server {
namespace {

/// A file of the database, followed in the same memory by the system's file that does the work.
struct CountedFile {
  // Has to come first: SQLite holds a pointer to this member, and the methods cast it to the whole
  // CountedFile.
  sqlite3_file base;
  std::string path;
};

// The size rounded up to the strictest alignment, so that the system's file may start there: a
// size of 40 with an alignment of 16 gives 55 / 16 * 16 = 48.
constexpr std::size_t systemFileOffset = (sizeof(CountedFile) + alignof(std::max_align_t) - 1) /
                                         alignof(std::max_align_t) * alignof(std::max_align_t);

// A null name asks for SQLite's default VFS. The counted one is registered as no default, so it
// can't end up forwarding to itself.
sqlite3_vfs* systemFiles() {
  static sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  return files;
}

sqlite3_file* systemFileOf(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<std::byte*>(file) + systemFileOffset);
}

/// SQLite's answer for a call on `path` that a test's faults fail, or SQLITE_OK.
int faultOf(const std::string& path, int otherwise) {
  // A file without a name has an empty path and is never failed.
  const int error = path.empty() ? 0 : FileFaults::nextCallOn(path);
  if (error == 0) return SQLITE_OK;
  // A full disk has a code of its own in SQLite; other errors take the code that fits the failed
  // call.
  return WriteResult::ofError(error) == WriteResult::StorageFull ? SQLITE_FULL : otherwise;
}

// The method is a template argument, so each use is a plain function that fits SQLite's table. The
// other arguments are deduced, there from the type of the table's entry.
template <auto method, class... Arguments>
auto forward(sqlite3_file* file, Arguments... arguments) {
  sqlite3_file* system = systemFileOf(file);
  return (system->pMethods->*method)(system, arguments...);
}

int close(sqlite3_file* file) {
  const int result = forward<&sqlite3_io_methods::xClose>(file);
  // SQLite owns the memory, so only the destructor runs, to free the path. It runs whether or not
  // the system's close succeeded.
  reinterpret_cast<CountedFile*>(file)->~CountedFile();
  return result;
}

int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (const int fault = faultOf(reinterpret_cast<CountedFile*>(file)->path, SQLITE_IOERR_WRITE)) return fault;
  return forward<&sqlite3_io_methods::xWrite>(file, bytes, count, offset);
}

int sync(sqlite3_file* file, int flags) {
  if (const int fault = faultOf(reinterpret_cast<CountedFile*>(file)->path, SQLITE_IOERR_FSYNC)) return fault;
  return forward<&sqlite3_io_methods::xSync>(file, flags);
}

// Version 3 tells SQLite that the shared-memory and fetch methods are there too. They are
// forwarded unchecked, so the system's table must have them.
constexpr sqlite3_io_methods countedMethods{
    .iVersion = 3,
    .xClose = close,
    .xRead = forward<&sqlite3_io_methods::xRead>,
    .xWrite = write,
    .xTruncate = forward<&sqlite3_io_methods::xTruncate>,
    .xSync = sync,
    .xFileSize = forward<&sqlite3_io_methods::xFileSize>,
    .xLock = forward<&sqlite3_io_methods::xLock>,
    .xUnlock = forward<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = forward<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = forward<&sqlite3_io_methods::xShmMap>,
    .xShmLock = forward<&sqlite3_io_methods::xShmLock>,
    .xShmBarrier = forward<&sqlite3_io_methods::xShmBarrier>,
    .xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap>,
    .xFetch = forward<&sqlite3_io_methods::xFetch>,
    .xUnfetch = forward<&sqlite3_io_methods::xUnfetch>,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  // SQLite hands over raw memory, hence the placement new. The name is null for a temporary file.
  auto* counted = new (file) CountedFile{.base = {.pMethods = nullptr}, .path = name ? name : ""};
  sqlite3_file* system = systemFileOf(file);
  // After a fault the system's open isn't called, and this null then shows below that nothing
  // needs closing.
  system->pMethods = nullptr;
  int result = faultOf(counted->path, SQLITE_CANTOPEN);
  if (result == SQLITE_OK) result = systemFiles()->xOpen(systemFiles(), name, system, flags, outFlags);
  // SQLite closes a file whose methods are set, also when its opening failed.
  if (system->pMethods) {
    file->pMethods = &countedMethods;
  } else {
    // With null methods SQLite won't call close, so the path is freed here.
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
  // SQLite allocates this many bytes for a file, so it must cover both halves: an offset of 48 and
  // a system file of 120 make 168.
  files.szOsFile = static_cast<int>(systemFileOffset) + systemFiles()->szOsFile;
  files.zName = "zelvo-counted";
  files.pNext = nullptr;
  files.xOpen = open;
  files.xDelete = remove;
  return files;
}

}  // namespace

const char* countedFiles() {
  // Static, because SQLite keeps the pointer it is given. The 0 below leaves the default VFS in
  // place.
  static sqlite3_vfs files = makeCountedFiles();
  static const int registered = sqlite3_vfs_register(&files, 0);
  return registered == SQLITE_OK ? files.zName : nullptr;
}

}  // namespace zelvo::server
