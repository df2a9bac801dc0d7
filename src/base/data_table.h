// The file of one stored record: a JSON object or array that is read whole and written whole.
#pragma once

#include <optional>

#include "base/files.h"
#include "base/json_fwd.h"

namespace zelvo {

class DataTable {
 public:
  /// A scrambled file is also readable by its owner only.
  enum class Form { Plain, Scrambled };

  explicit DataTable(Path file, Form form = Form::Plain) : file_(std::move(file)), form_(form) {}

  const Path& file() const { return file_; }

  /// Nothing when the file is missing or doesn't decode to an object or an array.
  std::optional<Json> load() const;

  /// False when the record couldn't be written, or couldn't be read back if it were; the old file is
  /// then untouched. An old file that doesn't decode is first kept as "<name>.damaged-<number>". A file that
  /// already holds the record as it would be written is left as it is.
  bool save(const Json& record) const;

 private:
  bool keepAsideIfDamaged() const;
  bool hasAccess(FileAccess access) const;

  Path file_;
  Form form_;
};

}  // namespace zelvo
