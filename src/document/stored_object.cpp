#include "document/stored_object.h"

#include <algorithm>

#include "base/json.h"

namespace zelvo {

StoredObject::StoredObject(const Json& stored, std::initializer_list<std::string_view> children) {
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    if (std::ranges::count(children, key) == 0) members_.emplace(key, FieldValue::fromJson(value));
  }
}

Json StoredObject::toJson() const {
  Json stored = Json::object();
  // The members are in the order of the JSON's own, so each goes at its end, with no search and no copy of
  // its key to look for it: a document saves thousands of them in the frame of a tap.
  auto& members = stored.get_ref<Json::object_t&>();
  for (const auto& [key, value] : members_) members.emplace_hint(members.end(), key, value.json());
  return stored;
}

bool StoredObject::matches(const Json& stored) const {
  return matchesWhole(stored);
}

bool StoredObject::matchesWhole(const Json& stored) const {
  return toJson() == stored;
}

bool StoredObject::membersMatch(const Json& stored, std::span<const std::string_view> written) const {
  if (!stored.is_object()) return false;
  const auto isWritten = [written](std::string_view key) { return std::ranges::count(written, key) != 0; };
  // Both are in the order of their keys, so they are walked side by side, with no search.
  const auto& entries = stored.get_ref<const Json::object_t&>();
  auto entry = entries.begin();
  std::size_t writtenEntries = 0;
  const auto skipWritten = [&](const auto& isBefore) {
    for (; entry != entries.end() && isBefore(entry->first); ++entry) {
      if (!isWritten(entry->first)) return false;
      ++writtenEntries;
    }
    return true;
  };
  for (const auto& [key, value] : members_) {
    if (isWritten(key)) continue;
    if (!skipWritten([&key](const std::string& stored) { return stored < key; })) return false;
    if (entry == entries.end() || entry->first != key || entry->second != value.json()) return false;
    ++entry;
  }
  return skipWritten([](const std::string&) { return true; }) && writtenEntries == written.size();
}

bool operator==(const StoredObject& a, const StoredObject& b) {
  return a.toJson() == b.toJson();
}

FieldValue StoredObject::member(std::string_view key) const {
  const auto found = members_.find(key);
  return found == members_.end() ? FieldValue() : found->second;
}

void StoredObject::setMember(std::string_view key, FieldValue value) {
  if (value) {
    members_.insert_or_assign(std::string(key), std::move(value));
  } else {
    members_.erase(std::string(key));
  }
}

void StoredObject::keepMember(std::string_view key, const Json& stored) {
  // Anything but an object finds nothing.
  const auto found = stored.find(key);
  if (found != stored.end()) {
    members_.insert_or_assign(std::string(key), FieldValue::fromJson(*found));
  } else {
    members_.erase(std::string(key));
  }
}

void SkippedEntries::skip(std::size_t position, const Json& entry) {
  entries_.emplace_back(position, FieldValue::fromJson(entry));
}

void SkippedEntries::restoreInto(Json& array) const {
  for (const auto& [position, entry] : entries_) {
    array.insert(array.begin() + static_cast<std::ptrdiff_t>(std::min(position, array.size())), entry.json());
  }
}

Json storedMap(Json map) {
  if (map.empty()) map = Json::array();
  return map;
}

const Json& arrayAt(const Json& object, std::string_view key) {
  static const Json empty = Json::array();
  const Json& member = memberAt(object, key);
  return member.is_array() ? member : empty;
}

}  // namespace zelvo
