/*
 * Reads, replaces, copies and removes files so that a reader of a replaced file finds its old
 * bytes or its new ones, not a mixture. New bytes go to a draft beside the target, which is synced
 * and then renamed over it; `removeDrafts` clears away what an interrupted write leaves. System
 * calls report through errno, so `lastError` has to be called before anything else can change it.
 * Writing passes through the test seam, while `readFile` goes straight to the system.
 */
#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "base/file_seam.h"
#include "base/text.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

// `mkostemp` replaces the six X's without changing the length, so a draft's ending is known by
// this mark and by its 13 characters.
constexpr std::string_view draftMark = ".draft-";
constexpr std::string_view draftPattern = ".draft-XXXXXX";

// Owns an open descriptor and closes it once, hence no copies. A negative number stands for a
// failed open and is not closed.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

/// The error of the call that just failed, or EIO for one that stopped short without saying why.
WriteResult lastError() {
  return WriteResult::ofError(errno == 0 ? EIO : errno);
}

// The system may take fewer bytes than offered: of 10 bytes with 4 written, the next round offers
// the other 6. An interrupted call is repeated. errno is zeroed each round so that a write of 0
// bytes becomes EIO, not an older error.
WriteResult writeAll(const Path& file, const Descriptor& descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    std::size_t size = bytes.size();
    ssize_t written = -1;
    if (const int error = seamFailure(file, &size)) {
      errno = error;
    } else {
      written = ::write(descriptor.number(), bytes.data(), size);
    }
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return lastError();
    bytes.remove_prefix(written);
  }
  return WriteResult::Written;
}

/// Makes the rename of `file` inside `folder` survive a loss of power.
WriteResult syncFolder(const Path& folder, const Path& file) {
  // The new name is an entry in the folder, which syncing the file itself doesn't cover.
  const Descriptor descriptor(
      throughSeam(file, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  if (!descriptor.isOpen() || throughSeam(file, [&] { return ::fsync(descriptor.number()); }) != 0) {
    return lastError();
  }
  return WriteResult::Written;
}

}  // namespace

// Refuses every ".." step, even in "a/../b", which would stay inside. "./" is refused too, since
// it names the folder itself, but "a/./b" passes.
std::optional<Path> safeJoin(const Path& folder, std::string_view name) {
  // As unsigned bytes, the parts of UTF-8 letters are above the space and not negative, so they
  // pass.
  const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
  if (name.empty() || name.front() == '/' || std::ranges::any_of(name, isOdd)) return std::nullopt;
  bool leavesFolderItself = false;
  for (const std::string& step : split(name, '/')) {
    if (step == "..") return std::nullopt;
    leavesFolderItself |= !step.empty() && step != ".";
  }
  if (!leavesFolderItself) return std::nullopt;
  return folder / name;
}

bool isPlainName(std::string_view name) {
  return name.find('/') == std::string_view::npos && safeJoin({}, name);
}

bool filePathExists(const Path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && ::access(file.c_str(), R_OK) == 0;
}

// An empty file gives an empty text, not nothing. An error partway drops what was read so far.
std::optional<std::string> readFile(const Path& file) {
  const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor.isOpen()) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (true) {
    const ssize_t count = ::read(descriptor.number(), block, sizeof block);
    if (count == 0) return bytes;
    if (count > 0) {
      bytes.append(block, count);
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

WriteResult WriteResult::ofError(int error) {
  return error == ENOSPC || error == EDQUOT ? StorageFull : Failed;
}

WriteResult writeFile(const Path& file, std::string_view bytes, FileAccess access) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  // A failure that sets no errno is then reported as EIO, not as some earlier call's error.
  errno = 0;
  if (!makeFolder(folder)) return lastError();

  // The draft lies in the target's folder because a rename can't cross file systems. `mkostemp`
  // writes the real name into this string, which the rename and the unlink use.
  std::string draft = file.string().append(draftPattern);
  const Descriptor descriptor(throughSeam(file, [&] { return ::mkostemp(draft.data(), O_CLOEXEC); }));
  if (!descriptor.isOpen()) return lastError();
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  // The mode is set before any bytes are written, and `fchmod` isn't narrowed by the umask.
  WriteResult result = throughSeam(file, [&] { return ::fchmod(descriptor.number(), mode); }) == 0
                           ? WriteResult::Written
                           : lastError();
  if (result) result = writeAll(file, descriptor, bytes);
  // Syncing must come before the rename, or a loss of power could leave the name on a file without
  // its bytes.
  if (result && throughSeam(file, [&] { return ::fsync(descriptor.number()); }) != 0) result = lastError();
  if (result && throughSeam(file, [&] { return ::rename(draft.c_str(), file.c_str()); }) != 0) {
    result = lastError();
  }
  if (!result) {
    // What can't be removed now is removed with the other drafts at the next start.
    throughSeam(file, [&] { return ::unlink(draft.c_str()); });
    return result;
  }
  // The file has its new bytes, but a loss of power could still take them.
  return syncFolder(folder, file);
}

std::optional<FileStamp> stampOf(const Path& file) {
  struct statx status {};
  if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) return std::nullopt;
  // The seconds are widened before they are multiplied: 2 s and 5 ns give 2,000,000,005.
  const auto nanoseconds = [](const statx_timestamp& time) {
    return static_cast<std::intmax_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
  };
  // `born` is 0 where the file system reports no time of birth.
  return FileStamp{.device = makedev(status.stx_dev_major, status.stx_dev_minor),
                   .inode = status.stx_ino,
                   .size = static_cast<std::intmax_t>(status.stx_size),
                   .modified = nanoseconds(status.stx_mtime),
                   .born = (status.stx_mask & STATX_BTIME) != 0 ? nanoseconds(status.stx_btime) : 0};
}

// Must not run while a write is under way below `folder`, since it would take that write's draft.
// "a.json.draft-x1Y2z3" has the extension ".draft-x1Y2z3" and goes.
void removeDrafts(const Path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const std::string ending = entry->path().extension();
    if (ending.starts_with(draftMark) && ending.size() == draftPattern.size()) {
      ::unlink(entry->path().c_str());
    }
  }
}

// Holds the whole file in memory, and replaces the target through `writeFile`, so a failed read
// leaves the target untouched.
CopyResult copyFile(const Path& source, const Path& target, Overwrite overwrite) {
  std::error_code error;
  if (!fs::exists(source, error)) return CopyResult::NoSource;
  if (overwrite == Overwrite::No && fs::exists(target, error)) return CopyResult::TargetExists;
  const auto bytes = readFile(source);
  if (!bytes) return CopyResult::Failed;
  switch (writeFile(target, *bytes).kind) {
    case WriteResult::Written: return CopyResult::Copied;
    case WriteResult::StorageFull: return CopyResult::StorageFull;
    case WriteResult::Failed: return CopyResult::Failed;
  }
  return CopyResult::Failed;
}

// A missing source and an existing target both count as `Failed` here.
WriteResult writeResultOf(CopyResult copy) {
  if (copy == CopyResult::Copied) return WriteResult::Written;
  return copy == CopyResult::StorageFull ? WriteResult::StorageFull : WriteResult::Failed;
}

bool makeFolder(const Path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (const int failure = seamFailure(folder)) {
    errno = failure;
    return false;
  }
  fs::create_directories(folder, error);
  // Asks for the outcome itself, because `create_directories` also answers false when the folder
  // has meanwhile been made elsewhere.
  return fs::is_directory(folder, error);
}

void removePath(const Path& path) {
  if (seamFailure(path) != 0) return;
  std::error_code error;
  fs::remove_all(path, error);
}

void clearFolder(const Path& folder, const std::vector<std::string>& keep) {
  std::error_code error;
  // A link is left alone, so that the folder it points to isn't emptied.
  if (fs::is_symlink(folder, error)) return;
  // The names are gathered first, so that nothing is removed while the folder is being iterated.
  // `keep` is compared with direct entries only, and a kept folder keeps all its contents.
  std::vector<Path> entries;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    entries.push_back(entry->path());
  }
  for (const Path& entry : entries) {
    if (std::ranges::find(keep, entry.filename().string()) == keep.end()) removePath(entry);
  }
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "zelvo-XXXXXX").string();
  // When this throws, the destructor doesn't run, and there is no folder to remove.
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  removePath(path_);
}

}  // namespace zelvo
