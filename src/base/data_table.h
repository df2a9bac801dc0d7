// The file of one stored record: a JSON object or array that is read whole and written whole.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file_service.h"
#include "base/json_fwd.h"

namespace zelvo {

class DataTable {
 public:
  /// A scrambled file is also readable by its owner only.
  enum class Form { Plain, Scrambled };
  /// What the file holds when it can be read.
  enum class Holds { Object, Array };

  /// What the caller knows of the file before a save.
  enum class Known { Nothing, Differs };

  /// Copies are the same table: they share the file service and the count of saves.
  explicit DataTable(Path file, Form form = Form::Plain, FileService& files = ImmediateFiles::instance(),
                     Holds holds = Holds::Object)
      : file_(std::move(file)), form_(form), holds_(holds), files_(&files) {}

  const Path& file() const { return file_; }
  /// The names of the copies of `file` that were kept aside because they couldn't be read, in its folder.
  static std::vector<std::string> damagedCopies(const Path& file);

  /// Nothing when the file is missing or doesn't decode to what it holds. A write still under way counts as
  /// done.
  std::optional<Json> load() const;

  /// Makes the text here, and has the file service write it. `done` learns whether it was written, unless
  /// a newer save of this table has been asked for by then: only the newest outcome matters. The record
  /// fails when it couldn't be read back if it were, and the old file is then untouched. An old file that
  /// doesn't decode is first kept as "<name>.damaged-<number>". A file that already holds the record as it
  /// would be written is left as it is; with `Known::Differs` the file isn't read to find out.
  void save(const Json& record, Lifetime lifetime = {}, std::function<void(WriteResult)> done = {},
            Known known = Known::Nothing) const;
  /// The same, written before it returns, on this thread. A write of the file that is under way is waited
  /// for first.
  [[nodiscard]] WriteResult saveNow(const Json& record) const;

 private:
  /// Nothing when the file holds the record already.
  std::optional<FileWrite> writeOf(const Json& record, Known known = Known::Nothing) const;
  bool hasAccess(FileAccess access) const;

  Path file_;
  Form form_;
  Holds holds_;
  FileService* files_;
  std::shared_ptr<std::uint64_t> saves_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace zelvo
