/*
 * Holds one row of a list, whose class tag names the template that it belongs to. The tag leads to
 * the registry's entry, the entry to the field rules, and those rules decide what putAttribute
 * accepts, which samples are shown and which field is the label. The picture and the link are kept
 * as objects beside the plain members, so reading, writing and matching treat them separately.
 */
#include "document/list_record.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/json.h"
#include "document/list_fields.h"
#include "document/template_parameters.h"

namespace zelvo {
namespace {

constexpr std::string_view tagPrefix = "Record_";

}  // namespace

ListRecord::ListRecord(const std::string& templateId) {
  setTemplateId(templateId);
}

// The tag alone selects the rules, so a new template id changes which fields the row accepts. For
// an id "abc" the tag is "Record_abc", which entry() takes apart again.
void ListRecord::setTemplateId(const std::string& templateId) {
  setTag(std::string(tagPrefix) + templateId);
}

ListRecord ListRecord::header(const TemplateEntry& entry, FieldValue group) {
  ListRecord row(entry.id);
  row.setMember(headerKey, FieldValue::fromFlag(true));
  // A template without a category key gets a header that is only flagged, and `group` is dropped.
  if (entry.categoryKey) row.setMember(keyOf(*entry.categoryKey), std::move(group));
  return row;
}

ListRecord ListRecord::read(const Json& stored) {
  ListRecord row(stored, {"image", "link"});
  row.image_ = SingleImage(stored);
  row.link_ = Link::read(memberAt(stored, "link"));
  // Not a link that can be opened, but the document's own: it goes back as it came.
  if (!row.link_) row.keepMember("link", stored);
  return row;
}

const TemplateEntry* ListRecord::entry() const {
  const std::string name = tag();
  return name.starts_with(tagPrefix) ? TemplateParameters::entry(name.substr(tagPrefix.size())) : nullptr;
}

const FieldRules& ListRecord::rules() const {
  const TemplateEntry* schema = entry();
  // A row whose template isn't found falls back to the base class's rules.
  return schema ? schema->fields : RuledObject::rules();
}

PutResult ListRecord::putAttribute(FieldKey field, const FieldValue& value) {
  if (field == FieldKey::Image || !findRule(rules(), field)) return {};
  PutResult result = put(field, value);
  if (result.code == PutCode::Rejected) {
    // The refused value changed nothing, and the row is still complete without it.
    if (ready()) result.code = PutCode::RejectedButComplete;
  } else if (entry()->groupLetterFrom == field) {
    // Storing "adams" in the source field files the row under "A". This second result is the one
    // returned, because the category is written last.
    result = put(FieldKey::Category, listFields::groupLetter(value.text()));
  }
  return result;
}

FieldValue ListRecord::getAttributeOrSample(FieldKey field, const DocumentLocale& locale) const {
  if (FieldValue value = getAttribute(field)) return value;
  const FieldRule* rule = findRule(rules(), field);
  return rule && rule->sampleValue ? rule->sampleValue(locale) : FieldValue();
}

// Answers the value of the field at filling position 1, never its sample, and an empty text when
// no rule has that position.
std::string ListRecord::getLabel() const {
  const auto first = std::ranges::find(rules(), 1, &FieldRule::fillingPosition);
  return first == rules().end() ? "" : getAttribute(first->key).text();
}

PutResult ListRecord::setImage(ImageBackend& backend, std::optional<ImageData> image) {
  image_.set(backend, std::move(image));
  return stored(ready());
}

bool ListRecord::sort(const ListRecord& a, const ListRecord& b, const FieldRules& rules) {
  for (int priority = 1;; ++priority) {
    const auto rule = std::ranges::find(rules, priority, &FieldRule::sortPriority);
    // Rows that tie on every priority are equal, and a sort needs "not less" for them.
    if (rule == rules.end()) return false;
    const auto keyOfRow = [&](const ListRecord& row) {
      const FieldValue value = row.getAttribute(rule->key);
      // The second part puts a header before the rows of its group: with category "A" in both,
      // false sorts before true and the titles are never compared.
      return std::pair(value ? value : rule->lowestValue, !row.isCategory());
    };
    if (const auto order = keyOfRow(a) <=> keyOfRow(b); std::is_neq(order)) return std::is_lt(order);
  }
}

void ListRecord::setLink(std::optional<Link> link) {
  // Clears a link that read() kept unread, which toJson would otherwise still write once link_ is
  // empty.
  setMember("link", {});
  link_ = std::move(link);
}

int ListRecord::getNumberOfPendingImages() const {
  return image_.getNumberOfPendingImages() + (link_ ? link_->getNumberOfPendingImages() : 0);
}

Json ListRecord::toJson() const {
  Json stored = RuledObject::toJson();
  image_.writeInto(stored);
  if (link_) stored["link"] = link_->toJson();
  return stored;
}

bool ListRecord::matches(const Json& stored) const {
  std::array<std::string_view, 2> written;
  std::size_t count = 0;
  if (image_.writes()) written[count++] = "image";
  if (link_) written[count++] = "link";
  // The picture and the link are compared by their own objects, so their names are handed over as
  // written elsewhere. membersMatch comes first because at("link") throws when the key is missing.
  return membersMatch(stored, std::span(written).first(count)) &&
         (!image_.writes() || image_.matchesIn(stored)) && (!link_ || link_->matches(stored.at("link")));
}

}  // namespace zelvo
