// Where the stored files are written. The phone writes them in the background, so that saving a large
// document costs the frame no more than making its text; a program without a loop writes them at once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/lifetime.h"

namespace zelvo {

struct FileWrite {
  Path file;
  std::string bytes;
  FileAccess access = FileAccess::Shared;
  /// Runs just before the file is replaced, perhaps on another thread, and may call the write off. It
  /// must use nothing but what it holds.
  std::function<bool(const FileWrite&)> check;
};

/// Runs the check, then replaces the file. A write that the check calls off has failed.
[[nodiscard]] WriteResult perform(const FileWrite& write);

class FileService {
 public:
  virtual ~FileService() = default;

  /// Replaces the file as writeFile() does, after every earlier write of it. A write that is still waiting
  /// when a newer one of the same file comes is dropped, and its `done` learns the newer one's outcome.
  virtual void write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) = 0;
  /// Whether a write of the file has yet to call back: true until the completion of the last has begun.
  virtual bool isWriting(const Path& file) const = 0;
  /// What the file will hold once its writes are over: the bytes of the newest of them, or else what it
  /// holds now.
  virtual std::optional<std::string> read(const Path& file) const = 0;
  /// Calls back once every write of the file asked for so far has called back.
  virtual void afterWrites(const Path& file, Lifetime lifetime, Callback done) = 0;
  /// Runs `job` where the files are written, after the writes asked for so far, and then calls back. It is
  /// for work on bytes that would hold up a frame, such as compressing a document. Like a write's check,
  /// `job` must use nothing but what it holds. It calls back even when `job` throws, so that its caller can
  /// tell the user, and then throws that again.
  virtual void process(Callback job, Lifetime lifetime, Callback done) = 0;
  /// Returns once every write asked for so far is over. Their completions still come as they would.
  virtual void finish() = 0;
  /// How many writes, and waits for them, have yet to call back.
  virtual int pendingCount() const = 0;
};

/// Writes on the caller's thread, and calls back before it returns. It holds nothing, so one serves all.
class ImmediateFiles final : public FileService {
 public:
  static ImmediateFiles& instance();

  void write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) override;
  bool isWriting(const Path&) const override { return false; }
  std::optional<std::string> read(const Path& file) const override { return readFile(file); }
  void afterWrites(const Path&, Lifetime lifetime, Callback done) override { guarded(lifetime, done)(); }
  void process(Callback job, Lifetime lifetime, Callback done) override;
  void finish() override {}
  int pendingCount() const override { return 0; }
};

}  // namespace zelvo
