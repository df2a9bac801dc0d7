// The content of a list screen. Where the template groups its rows, the list keeps them sorted, with a
// header row before each group. Positions count from 1 and include the header rows.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/list_record.h"
#include "document/template_content.h"

namespace zelvo {

class ListTemplate : public TemplateContent {
 public:
  static constexpr std::string_view classTag = "ListTemplate";

  ListTemplate();
  explicit ListTemplate(const Json& stored);

  std::span<const ListRecord> rows() const { return rows_; }
  std::span<ListRecord> rows() { return rows_; }
  bool existsRow(int position) const;
  /// Null when there is no such row. The pointer holds until the list next changes.
  const ListRecord* getRecord(int position) const;
  int getNumberOfRows() const { return static_cast<int>(rows_.size()); }
  int getNumberOfDataRows() const;

  /// Replaces the row at `position`, or adds one when there is none. `entry` is the list's template.
  void putRow(ListRecord record, int position, const TemplateEntry& entry);
  /// Answers the position of the header row that went with it, if it was the last of its group.
  std::optional<int> deleteRow(int position, const TemplateEntry& entry);

  bool isSearchEnabled() const { return member("search").asFlag().value_or(false); }
  void setSearchEnabled(bool enabled) { setMember("search", FieldValue::fromFlag(enabled)); }

  /// Removes the header rows that are doubled or have no rows, and counts the groups afresh.
  void repairNow(const TemplateEntry& entry);
  /// Also gives every group a header row, and sorts the rows.
  void repairCategories(const TemplateEntry& entry);

  /// Moves the header rows out into the list's metadata, and back.
  void removeCategoryRecords();
  void recoverCategoryRecords();

  bool ready() const override { return !rows_.empty(); }
  int getNumberOfPendingImages() const override;
  Json toJson() const override;
  bool matches(const Json& stored) const override;
  std::unique_ptr<TemplateContent> clone() const override { return std::make_unique<ListTemplate>(*this); }

 protected:
  /// For a class that has the rows of a list, but no search flag.
  ListTemplate(std::string_view tag, const Json& stored, std::initializer_list<std::string_view> children);

 private:
  /// The number of data rows in each group.
  std::map<std::string, int> countGroups(FieldKey categoryKey) const;
  void addMissingHeaders(const TemplateEntry& entry);
  /// Null removes the member.
  void setMetadata(const char* key, Json value);

  std::vector<ListRecord> rows_;
  /// Rows of a document from elsewhere that aren't records. They are kept, but not shown or counted.
  SkippedEntries unreadRows_;
};

}  // namespace zelvo
