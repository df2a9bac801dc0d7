// A small named set of flags that lasts from one run to the next. Saving hands it to the file service, so
// a tap that sets a flag costs its frame no sync.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/data_table.h"
#include "base/folders.h"

namespace zelvo {

class KeyValueBox {
 public:
  /// Opens the box, which is empty if it has never been saved.
  KeyValueBox(const Folders& folders, FileService& files, const std::string& name);

  std::optional<bool> get(const std::string& key) const;
  void set(const std::string& key, bool value) { values_[key] = value; }
  void clear() { values_.clear(); }
  void save() const;

 private:
  DataTable table_;
  std::map<std::string, bool> values_;
};

}  // namespace zelvo
