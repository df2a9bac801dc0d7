// A small named set of flags that lasts from one run to the next.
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
  KeyValueBox(const Folders& folders, const std::string& name);

  std::optional<bool> get(const std::string& key) const;
  void set(const std::string& key, bool value) { values_[key] = value; }
  void clear() { values_.clear(); }
  bool save() const;

 private:
  DataTable table_;
  std::map<std::string, bool> values_;
};

}  // namespace zelvo
