#include "document/manifest_controller.h"

#include <stdexcept>
#include <typeinfo>

#include "base/data_table.h"
#include "base/json.h"
#include "document/list_template.h"
#include "document/template_parameters.h"

namespace zelvo {
namespace {

constexpr int fewestTabs = 3;
constexpr int mostTabs = 5;

bool isAction(const Link* link) {
  return link && link->category() == TemplateCategory::Actions;
}

bool sameClass(const TemplateContent& a, const TemplateContent& b) {
  return typeid(a) == typeid(b);
}

/// Applies `operation` to a list and to the lists that its rows lead to, but not through other screens.
void forEachList(Link& link, void (ListTemplate::*operation)()) {
  const auto list = link.getValue<ListTemplate>();
  if (!list || link.category() != TemplateCategory::Lists) return;
  (*list.*operation)();
  for (ListRecord& row : list->rows()) {
    if (row.hasLink()) forEachList(*row.getLink(), operation);
  }
}

}  // namespace

ManifestController::ManifestController(Path documentsDirectory, EditingHost& host)
    : documentsDirectory_(std::move(documentsDirectory)), host_(host), checkout_(host) {}

void ManifestController::start() {
  // The last chance for changes that couldn't be saved, unless their app has been deleted since.
  std::error_code error;
  if (saveFailed_ && std::filesystem::is_directory(file_->parent_path(), error)) saveManifest();
  clearReferences();
  manifest_ = {};
  file_.reset();
  saveFailed_ = false;
}

bool ManifestController::start(const std::string& folder) {
  if (saveFailed_ && file_ == fileIn(folder)) {
    // What is in memory is newer than the file.
    clearReferences();
    return true;
  }
  start();
  setFolderPath(folder);
  auto loaded = file_ ? Manifest::load(*file_) : std::nullopt;
  if (loaded) manifest_ = std::move(*loaded);
  return loaded.has_value();
}

void ManifestController::setFolderPath(const std::string& folder) {
  file_ = fileIn(folder);
  if (!file_) saveFailed_ = false;
}

std::optional<Path> ManifestController::fileIn(const std::string& folder) const {
  return safeJoin(documentsDirectory_, folder + "/" + getFileName());
}

bool ManifestController::saveManifest() {
  if (!file_) throw std::logic_error("error saving manifest. file path not specified");
  Json document = manifest_.toJson();
  // Writing and syncing a large document takes a frame or more, and the wizard and the drawer save on
  // every move. The file is compared too, in case another writer has replaced it meanwhile.
  const bool isUnchanged =
      saved_ && saved_->file == *file_ && *saved_->document == document && stampOf(*file_) == saved_->stamp;
  if (!isUnchanged) {
    saved_.reset();
    saveFailed_ = !DataTable(*file_).save(document);
    if (saveFailed_) {
      host_.showSaveError();
      return false;
    }
    if (const auto stamp = stampOf(*file_)) {
      saved_ = SavedCopy{*file_, *stamp, std::make_shared<const Json>(std::move(document))};
    }
  }
  saved.emit();
  return true;
}

bool ManifestController::opensOnFirstScreen() const {
  return manifest_.menuType() == MenuType::Tabs || manifest_.menuType() == MenuType::LeftPanel;
}

bool ManifestController::validateFirstIndex() const {
  return !opensOnFirstScreen() || !isAction(manifest_.getFirstDefinedLink());
}

bool ManifestController::isTabMenuAllowed() const {
  const int links = manifest_.getNumLinks();
  return manifest_.menuType() == MenuType::Grid && links >= fewestTabs && links <= mostTabs &&
         !isAction(manifest_.getFirstDefinedLink());
}

std::map<int, LabelAndIcon> ManifestController::getLabelsAndIcons() {
  std::map<int, LabelAndIcon> result;
  for (const auto& [slot, link] : manifest_.getLinks()) result.emplace(slot, link->getLabelAndIcon());
  return result;
}

Manifest ManifestController::preProcessManifest() const {
  Manifest copy = manifest_;
  for (const auto& [slot, link] : copy.getLinks()) forEachList(*link, &ListTemplate::removeCategoryRecords);
  return copy;
}

Manifest& ManifestController::parseManifest(Manifest& manifest) {
  for (const auto& [slot, link] : manifest.getLinks()) {
    forEachList(*link, &ListTemplate::recoverCategoryRecords);
  }
  return manifest;
}

Link& ManifestController::editedLink() const {
  if (!current_.link) throw std::logic_error("no link is being edited");
  return *current_.link;
}

const Link* ManifestController::storedLink() const {
  return current_.record ? current_.record->getLink() : manifest_.getLink(current_.index);
}

void ManifestController::editCopyOfStoredLink() {
  const Link* stored = storedLink();
  current_.link = stored ? std::make_shared<Link>(*stored) : std::make_shared<Link>();
  refresh();
}

void ManifestController::refresh() {
  category_ = current_.link ? current_.link->category() : std::nullopt;
  templateId_ = current_.link ? current_.link->templateId() : std::nullopt;
}

void ManifestController::indexSelected(int slot) {
  clearReferences();
  phase_ = EditingPhase::Specifications;
  current_.index = slot;
  editCopyOfStoredLink();
}

void ManifestController::categorySelected(TemplateCategory category) {
  phase_ = EditingPhase::Selection;
  category_ = category;
  editedLink().setCategory(category);
}

void ManifestController::templateSelected(const std::string& templateId) {
  phase_ = EditingPhase::TemplateDetails;
  Link& link = editedLink();
  if (templateId_ && templateId_ != templateId) link.setValue(nullptr);
  templateId_ = templateId;
  link.setTemplateId(templateId);

  const TemplateEntry* entry = getTemplateParameters();
  if (!entry) return;
  // An editor can rely on the class of its content, even in a document from elsewhere.
  auto fresh = entry->makeContent();
  if (!link.getValue() || !sameClass(*link.getValue(), *fresh)) link.setValue(std::move(fresh));
}

void ManifestController::discardTemplate() {
  phase_ = EditingPhase::Specifications;
  editedLink().setTemplateId({});
  if (category_ != TemplateCategory::Lists) editedLink().setValue(nullptr);
}

void ManifestController::discardCategory() {
  templateId_.reset();
  category_.reset();
}

std::optional<SubmitRefusal> ManifestController::submitIndex(Lifetime lifetime,
                                                             std::function<void(bool)> done) {
  if (!editedLink().ready()) return editedLink().label() ? SubmitRefusal::Other : SubmitRefusal::LabelMissing;
  checkout_.checkoutImages(current_.link, [this, edit = current_, done = guarded(lifetime, std::move(done))] {
    phase_ = EditingPhase::MainMenu;
    manifest_.setLink(*edit.link, edit.index);
    done(saveManifest());
  });
  return std::nullopt;
}

EditingPhase ManifestController::back() {
  switch (phase_) {
    case EditingPhase::MainMenu: break;
    case EditingPhase::Specifications: getLevel() > 0 ? discardRowChanges() : clearReferences(); break;
    case EditingPhase::Selection:
      phase_ = EditingPhase::Specifications;
      category_.reset();
      editedLink().setCategory({});
      editedLink().setValue(nullptr);
      break;
    case EditingPhase::TemplateDetails:
      discardTemplate();
      templateId_.reset();
      phase_ = EditingPhase::Selection;
      break;
  }
  return phase_;
}

void ManifestController::clearReferences() {
  checkout_.cancel();
  phase_ = EditingPhase::MainMenu;
  parents_.clear();
  current_ = {};
  refresh();
}

EditingPosition ManifestController::whereAmI() const {
  return {getLevel(), current_.index, category_, templateId_, phase_, current_.record};
}

const TemplateEntry* ManifestController::entryAt(const EditingPosition& position) {
  if (!position.category || !position.templateId) return nullptr;
  return TemplateParameters::entry(*position.category, *position.templateId);
}

const TemplateEntry* ManifestController::getTemplateParameters() const {
  return entryAt(whereAmI());
}

std::vector<TemplateCategory> ManifestController::getTemplateOptions() const {
  using enum TemplateCategory;
  std::vector options{Feeds, Images, Lists, Maps, Media, Others, Actions};
  if (getLevel() == 0 && current_.index == 1 && !category_ && opensOnFirstScreen()) {
    std::erase(options, Actions);
  }
  return options;
}

bool ManifestController::isNestedTemplate() const {
  const TemplateEntry* entry = getTemplateParameters();
  return entry && entry->isNested();
}

bool ManifestController::TemplateValueChanged() const {
  const TemplateContent* stored = storedLink() ? storedLink()->getValue() : nullptr;
  if (!stored) return !TemplateValueEmpty();
  return !getTemplateData() || *getTemplateData() != *stored;
}

bool ManifestController::TemplateValueEmpty() const {
  const TemplateEntry* entry = getTemplateParameters();
  return !getTemplateData() || (entry && *getTemplateData() == *entry->makeContent());
}

}  // namespace zelvo
