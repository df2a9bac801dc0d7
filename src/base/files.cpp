#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftMark = ".draft-";
constexpr std::string_view draftPattern = ".draft-XXXXXX";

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

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

/// Makes a rename inside `folder` survive a loss of power.
void syncFolder(const Path& folder) {
  const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.isOpen()) ::fsync(descriptor.number());
}

}  // namespace

std::optional<Path> safeJoin(const Path& folder, std::string_view name) {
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

bool writeFile(const Path& file, std::string_view bytes, FileAccess access) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!makeFolder(folder)) return false;

  std::string draft = file.string().append(draftPattern);
  const Descriptor descriptor(::mkostemp(draft.data(), O_CLOEXEC));
  if (!descriptor.isOpen()) return false;
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  if (::fchmod(descriptor.number(), mode) != 0 || !writeAll(descriptor, bytes) ||
      ::fsync(descriptor.number()) != 0 || ::rename(draft.c_str(), file.c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

std::optional<FileStamp> stampOf(const Path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .modified = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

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

CopyResult copyFile(const Path& source, const Path& target, Overwrite overwrite) {
  std::error_code error;
  if (!fs::exists(source, error)) return CopyResult::NoSource;
  if (overwrite == Overwrite::No && fs::exists(target, error)) return CopyResult::TargetExists;
  const auto bytes = readFile(source);
  return bytes && writeFile(target, *bytes) ? CopyResult::Copied : CopyResult::Failed;
}

bool makeFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

void removePath(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
}

void clearFolder(const Path& folder, const std::vector<std::string>& keep) {
  std::error_code error;
  if (fs::is_symlink(folder, error)) return;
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
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  removePath(path_);
}

}  // namespace zelvo
