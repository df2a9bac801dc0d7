/*
 * Reads, edits and writes the rows of a list and keeps the header rows in step with the data rows.
 * Entries that aren't objects are set aside with their index until `toJson` puts them back.
 * `putRow` and `deleteRow` repair the headers and the stored group counts by the key of the
 * template entry they are given. `removeCategoryRecords` and `recoverCategoryRecords` are a pair:
 * the first stores the headers with their positions in the metadata, the second inserts them
 * again.
 */
#include "document/list_template.h"

#include <algorithm>
#include <set>

#include "base/json.h"
#include "document/positions.h"
#include "document/template_entry.h"

namespace zelvo {

ListTemplate::ListTemplate() : ListTemplate(Json()) {}

ListTemplate::ListTemplate(const Json& stored) : ListTemplate(classTag, stored, {"rows"}) {
  // Only where there is none: a flag that another writer stored in some other way stays as it came.
  if (!hasMember("search")) setSearchEnabled(false);
}

ListTemplate::ListTemplate(std::string_view tag, const Json& stored,
                           std::initializer_list<std::string_view> children)
    : TemplateContent(stored, children) {
  setTag(tag);
  // Kept as an ordinary member, which `toJson` and `matches` look for while there are no rows.
  if (!memberAt(stored, "rows").is_array()) keepMember("rows", stored);
  const Json& rows = arrayAt(stored, "rows");
  for (std::size_t position = 0; position < rows.size(); ++position) {
    if (rows[position].is_object()) {
      rows_.push_back(ListRecord::read(rows[position]));
    } else {
      unreadRows_.skip(position, rows[position]);
    }
  }
}

bool ListTemplate::existsRow(int position) const {
  return positions::exists(rows_, position);
}

const ListRecord* ListTemplate::getRecord(int position) const {
  return existsRow(position) ? &rows_[position - 1] : nullptr;
}

int ListTemplate::getNumberOfDataRows() const {
  return std::ranges::count(rows_, false, &ListRecord::isCategory);
}

void ListTemplate::putRow(ListRecord record, int position, const TemplateEntry& entry) {
  if (existsRow(position)) {
    rows_[position - 1] = std::move(record);
  } else {
    rows_.push_back(std::move(record));
  }
  repairCategories(entry);
}

std::optional<int> ListTemplate::deleteRow(int position, const TemplateEntry& entry) {
  if (!existsRow(position)) return std::nullopt;
  positions::take(rows_, position);
  // Counted once the row is gone, so that only a header removed by the repair makes a difference.
  // With the rows A, a, B, b, where A and B are headers, deleting position 4 leaves 3 rows, the
  // repair drops B, and the answer is 3. Taking `position - 1` for the header relies on the rows
  // being in sorted order.
  const int rowsLeft = getNumberOfRows();
  repairNow(entry);
  return getNumberOfRows() < rowsLeft ? std::optional(position - 1) : std::nullopt;
}

// The stored counts are never trusted: a document from elsewhere may have wrong ones, or none.
std::map<std::string, int> ListTemplate::countGroups(FieldKey categoryKey) const {
  std::map<std::string, int> counts;
  for (const ListRecord& row : rows_) {
    const FieldValue group = row.getAttribute(categoryKey);
    if (group && !row.isCategory()) ++counts[group.text()];
  }
  return counts;
}

void ListTemplate::repairNow(const TemplateEntry& entry) {
  if (!entry.categoryKey) return;
  const auto counts = countGroups(*entry.categoryKey);
  std::set<std::string> headed;
  std::erase_if(rows_, [&](const ListRecord& row) {
    const std::string group = row.getAttribute(*entry.categoryKey).text();
    // A header stays only if its group has data rows and no earlier header has claimed it: the
    // insert answers false the second time.
    return row.isCategory() && !(counts.contains(group) && headed.insert(group).second);
  });
  setMetadata("categories", storedMap(counts));
}

void ListTemplate::addMissingHeaders(const TemplateEntry& entry) {
  if (!entry.categoryKey) return;
  // Collected first, since adding to `rows_` inside the loop would invalidate the iteration.
  // Groups found only on a header count too, so `repairNow` has to follow and drop the headers
  // that are doubled or have no rows.
  std::set<FieldValue> groups;
  for (const ListRecord& row : rows_) {
    if (FieldValue group = row.getAttribute(*entry.categoryKey)) groups.insert(std::move(group));
  }
  // A group that has a header already keeps it, because the later of two is the one removed.
  for (const FieldValue& group : groups) rows_.push_back(ListRecord::header(entry, group));
}

void ListTemplate::repairCategories(const TemplateEntry& entry) {
  addMissingHeaders(entry);
  repairNow(entry);
  // Brings the new headers, which were added at the end, to their groups. Being stable, it leaves
  // rows with equal keys in the order they had.
  std::ranges::stable_sort(rows_, [&entry](const ListRecord& a, const ListRecord& b) {
    return ListRecord::sort(a, b, entry.fields);
  });
}

void ListTemplate::removeCategoryRecords() {
  // Headers still stored from an earlier call go back first, or the new list would replace them
  // and they would be lost.
  recoverCategoryRecords();
  if (memberAt(member("metadata").json(), "categories").is_null()) return;
  Json headers = Json::array();
  // Positions are noted before any header is removed, and in rising order: H, a, b, K, c stores H
  // at 1 and K at 4. Inserting them in that order puts each back in its place, as long as the data
  // rows stay the same.
  for (int position = 1; position <= getNumberOfRows(); ++position) {
    const ListRecord& row = rows_[position - 1];
    if (row.isCategory()) headers.push_back(Json::array({position, row.toJson()}));
  }
  std::erase_if(rows_, [](const ListRecord& row) { return row.isCategory(); });
  setMetadata("to_refill", std::move(headers));
}

void ListTemplate::recoverCategoryRecords() {
  const FieldValue metadata = member("metadata");
  if (!metadata.json().contains("to_refill")) return;
  for (const Json& pair : arrayAt(metadata.json(), "to_refill")) {
    if (!pair.is_array() || pair.size() != 2 || !pair[1].is_object()) continue;
    positions::insert(rows_, FieldValue::fromJson(pair[0]).asNumber().value_or(1), ListRecord::read(pair[1]));
  }
  // Without this, a second call would insert the headers again.
  setMetadata("to_refill", nullptr);
}

void ListTemplate::setMetadata(const char* key, Json value) {
  Json metadata = member("metadata").json();
  if (!metadata.is_object()) metadata = Json::object();
  metadata.erase(key);
  if (!value.is_null()) metadata[key] = std::move(value);
  setMember("metadata", FieldValue::fromJson(storedMap(std::move(metadata))));
}

int ListTemplate::getNumberOfPendingImages() const {
  int pending = 0;
  for (const ListRecord& row : rows_) pending += row.getNumberOfPendingImages();
  return pending;
}

Json ListTemplate::toJson() const {
  Json stored = TemplateContent::toJson();
  // Rows that came as something other than a list stay so until the user adds one.
  if (rows_.empty() && stored.contains("rows")) return stored;
  Json& rows = stored["rows"] = Json::array();
  for (const ListRecord& row : rows_) rows.push_back(row.toJson());
  // Comes after the rows, as the noted indexes count in the whole stored array.
  unreadRows_.restoreInto(rows);
  return stored;
}

bool ListTemplate::matches(const Json& stored) const {
  // The rare lists that keep what they can't read are made whole and compared.
  if ((rows_.empty() && hasMember("rows")) || !unreadRows_.empty()) return matchesWhole(stored);
  static constexpr std::string_view written[] = {"rows"};
  if (!membersMatch(stored, written)) return false;
  const Json& rows = stored.at("rows");
  if (!rows.is_array() || rows.size() != rows_.size()) return false;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (!rows_[row].matches(rows[row])) return false;
  }
  return true;
}

}  // namespace zelvo
