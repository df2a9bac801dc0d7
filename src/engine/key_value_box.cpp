/*
 * Loads a named table of flags into memory, where reads and changes happen until save() hands over
 * the whole map.
 */
#include "engine/key_value_box.h"

#include "base/json.h"

namespace zelvo {

KeyValueBox::KeyValueBox(const Folders& folders, FileService& files, const std::string& name)
    : table_(folders.documents / "boxes" / (name + ".box"), DataTable::Form::Plain, files) {
  const Json stored = table_.load().value_or(Json::object());
  for (const auto& [key, value] : stored.items()) {
    // Entries of other types are skipped, so the next save leaves them out.
    if (value.is_boolean()) values_[key] = value.get<bool>();
  }
}

std::optional<bool> KeyValueBox::get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueBox::save() const {
  table_.save(values_);
}

}  // namespace zelvo
