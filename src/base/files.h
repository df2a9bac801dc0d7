// Whole-file reads and writes that survive a crash, and paths that can't leave their folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

using Path = std::filesystem::path;

/// `name` inside `folder`. Nothing when the name is empty or absolute, or has a ".." step, a backslash
/// or a control character. Every name that comes from a reply, a document or an archive goes through here.
std::optional<Path> safeJoin(const Path& folder, std::string_view name);
/// Whether `name` is safe and has a single step.
bool isPlainName(std::string_view name);

bool filePathExists(const Path& file);
std::optional<std::string> readFile(const Path& file);

/// How a write ended. It tests true when the file was written; a failure tells a full storage from the rest,
/// since the user can mend the one and not the other.
struct WriteResult {
  enum Kind : std::uint8_t { Written, StorageFull, Failed };

  WriteResult(Kind kind = Written) : kind(kind) {}
  /// Of a call of the system that failed with that error number.
  static WriteResult ofError(int error);

  explicit operator bool() const { return kind == Written; }
  bool operator==(const WriteResult&) const = default;

  Kind kind;
};

enum class FileAccess { Shared, OwnerOnly };
/// Replaces `file`, making its folder if need be. After a crash or a failure it is either the old file or
/// the new one, never a part.
[[nodiscard]] WriteResult writeFile(const Path& file, std::string_view bytes,
                                    FileAccess access = FileAccess::Shared);
/// Tells one version of a file from another. Every write replaces the file, so any write changes it.
struct FileStamp {
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  std::intmax_t size = 0;
  std::intmax_t modified = 0;
  /// When the file was made, in nanoseconds, where the file system keeps it (0 where it doesn't): a file
  /// made where one was removed often takes its inode.
  std::intmax_t born = 0;

  /// Whether both are the same file, perhaps changed.
  bool isSameFileAs(const FileStamp& other) const {
    return device == other.device && inode == other.inode && born == other.born;
  }

  bool operator==(const FileStamp&) const = default;
};
/// Nothing when there is no such file.
std::optional<FileStamp> stampOf(const Path& file);

/// Removes what writes that were killed have left anywhere under `folder`. Nothing may be writing there.
void removeDrafts(const Path& folder);

enum class Overwrite { No, Yes };
enum class CopyResult { NoSource, TargetExists, Failed, StorageFull, Copied };
[[nodiscard]] CopyResult copyFile(const Path& source, const Path& target, Overwrite overwrite);
/// Of a copy that had a source and a target to write: Failed when the source couldn't be read.
WriteResult writeResultOf(CopyResult copy);

bool makeFolder(const Path& folder);
/// Removes a file, or a folder with all that it holds. Links are removed, never followed.
void removePath(const Path& path);
/// Empties `folder` but for the entries named in `keep`. Links are removed, never followed.
void clearFolder(const Path& folder, const std::vector<std::string>& keep = {});

/// A new, empty folder under the system's temporary folder, removed again with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const Path& path() const { return path_; }
  Path operator/(const Path& name) const { return path_ / name; }

 private:
  Path path_;
};

}  // namespace zelvo
