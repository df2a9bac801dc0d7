// The part of the editing controller that goes down into rows and back up.
#include <stdexcept>

#include "document/list_template.h"
#include "document/manifest_controller.h"

namespace zelvo {

ListRecord ManifestController::newEmptyRecord() const {
  return templateId_ ? ListRecord(*templateId_) : ListRecord();
}

void ManifestController::newRow() {
  const auto list = getTemplateData<ListTemplate>();
  if (!list) throw std::logic_error("the edited screen has no rows");
  // The empty record is made before the level changes, while `templateId_` is still that of the
  // list. In a list of two rows the new one gets index 3.
  pushLevel(list->getNumberOfRows() + 1, newEmptyRecord());
}

void ManifestController::rowSelected(int row) {
  const auto list = getTemplateData<ListTemplate>();
  if (!list || !list->existsRow(row)) throw std::logic_error("the edited screen has no such row");
  ListRecord copy = *list->getRecord(row);
  // A row from elsewhere may carry a tag that gives it no rules, and it couldn't be edited then.
  if (templateId_) copy.setTemplateId(*templateId_);
  pushLevel(row, std::move(copy));
}

void ManifestController::pushLevel(int row, ListRecord record) {
  parents_.push_back(std::move(current_));
  // The new level starts without a link. The record has to be in place first, since the next call
  // takes the link from it.
  current_ = {.index = row, .record = std::make_shared<ListRecord>(std::move(record))};
  editCopyOfStoredLink();
  phase_ = EditingPhase::Specifications;
}

void ManifestController::submitRow() {
  if (parents_.empty()) return;
  const int row = current_.index;
  // Index and record are taken out before `discardRowChanges` puts the parent's level in place of
  // `current_`.
  ListRecord record = *current_.record;
  // A row whose own screen the user left as it was keeps what it held, even a link that can't be read.
  const Link opened = record.getLink() ? *record.getLink() : Link();
  // A row without a link counts as having an empty one, so visiting its screen adds none. A link
  // that was emptied is taken off the row.
  if (!(*current_.link == opened)) {
    record.setLink(current_.link->isEmpty() ? std::nullopt : std::optional(*current_.link));
  }
  discardRowChanges();

  // These now answer for the parent: a row edited at level 1 goes into the list copy at level 0.
  const auto list = getTemplateData<ListTemplate>();
  const TemplateEntry* entry = getTemplateParameters();
  if (!list || !entry) throw std::logic_error("the row has no list to go to");
  list->putRow(std::move(record), row, *entry);
}

void ManifestController::discardRowChanges() {
  if (parents_.empty()) return;
  current_ = std::move(parents_.back());
  parents_.pop_back();
  // A `Level` holds neither category nor template id, so both have to follow once the parent is
  // back.
  refresh();
  phase_ = EditingPhase::TemplateDetails;
}

void ManifestController::reloadLinkData() {
  // There is no record at level 0, so nothing is reloaded there.
  if (current_.record) editCopyOfStoredLink();
}

// A new row's index is one past the end of the parent's list until `submitRow` puts it there.
// Without a parent list the answer is false.
bool ManifestController::isNewRecord() const {
  const auto list = getPreviousLevelTemplateData<ListTemplate>();
  return list && !list->existsRow(current_.index);
}

std::optional<EditingPosition> ManifestController::getPreviousLocation() const {
  if (parents_.empty()) return std::nullopt;
  // The category and template come from the parent's link, because `category_` and `templateId_`
  // belong to the current level.
  return EditingPosition{.level = getLevel() - 1,
                         .index = parents_.back().index,
                         .category = getPreviousCategory(),
                         .templateId = getPreviousTemplate(),
                         .phase = EditingPhase::TemplateDetails,
                         .record = parents_.back().record};
}

std::optional<TemplateCategory> ManifestController::getPreviousCategory() const {
  return parents_.empty() ? std::nullopt : getPreviousLink()->category();
}

std::optional<std::string> ManifestController::getPreviousTemplate() const {
  return parents_.empty() ? std::nullopt : getPreviousLink()->templateId();
}

const TemplateEntry* ManifestController::getPreviousLevelTemplateParameters() const {
  return entryAt(getPreviousLocation().value_or(EditingPosition()));
}

}  // namespace zelvo
