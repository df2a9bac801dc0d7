// The base of everything that a document stores as a JSON object. It keeps every member under its stored
// key, known or not, so what a newer or foreign writer put there survives a load and a save.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_fwd.h"
#include "document/field_value.h"

namespace zelvo {

class StoredObject {
 public:
  virtual ~StoredObject() = default;

  /// The name of the object's class, as stored in "_class".
  std::string tag() const { return member(tagKey).text(); }
  virtual Json toJson() const;
  /// Whether `toJson()` would equal `stored`, found without making it where that is cheaper.
  virtual bool matches(const Json& stored) const;

  /// Objects are equal when their stored forms are.
  friend bool operator==(const StoredObject& a, const StoredObject& b);

 protected:
  static constexpr std::string_view tagKey = "_class";

  /// Whether `toJson()` equals `stored`, made whole and compared.
  bool matchesWhole(const Json& stored) const;

  StoredObject() = default;
  /// Keeps all members of `stored` but the `children`, which the derived class reads and writes itself.
  StoredObject(const Json& stored, std::initializer_list<std::string_view> children);
  StoredObject(const StoredObject&) = default;
  StoredObject(StoredObject&&) = default;
  StoredObject& operator=(const StoredObject&) = default;
  StoredObject& operator=(StoredObject&&) = default;

  void setTag(std::string_view tag) { setMember(tagKey, std::string(tag)); }
  FieldValue member(std::string_view key) const;
  /// Also for a member that holds null, which `member` can't tell from none.
  bool hasMember(std::string_view key) const { return members_.contains(key); }
  /// Nothing removes the member.
  void setMember(std::string_view key, FieldValue value);
  /// Takes that member of `stored` as it came, null included; without one, removes the member.
  void keepMember(std::string_view key, const Json& stored);
  std::size_t memberCount() const { return members_.size(); }
  /// Whether `stored` is an object with this one's members and the `written` keys, which the derived class
  /// writes over them, and nothing else. The caller compares what is under the `written` keys.
  bool membersMatch(const Json& stored, std::span<const std::string_view> written = {}) const;

 private:
  std::map<std::string, FieldValue, std::less<>> members_;
};

/// The entries of a stored array that a reader could make nothing of, each with its position, so that the
/// writer can put them back where they stood.
class SkippedEntries {
 public:
  void skip(std::size_t position, const Json& entry);
  /// Into the array being written; an entry whose position lies beyond its end goes last.
  void restoreInto(Json& array) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<std::pair<std::size_t, FieldValue>> entries_;
};

/// The stored form of a map, which is the empty array when the map is empty.
Json storedMap(Json map);
/// The array at `key`, or an empty one when there is anything else.
const Json& arrayAt(const Json& object, std::string_view key);

}  // namespace zelvo
