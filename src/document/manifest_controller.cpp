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

ManifestController::ManifestController(Path documentsDirectory, EditingHost& host, FileService& files)
    : documentsDirectory_(std::move(documentsDirectory)), host_(host), files_(files), checkout_(host) {}

void ManifestController::start() {
  // The last chance for changes that couldn't be saved, unless their app has been deleted since.
  std::error_code error;
  if (saveFailed_ && std::filesystem::is_directory(file_->parent_path(), error)) saveManifest();
  clearReferences();
  manifest_ = {};
  file_.reset();
  table_.reset();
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
  // Through the table, which reads a write that is still under way as done.
  const auto loaded = table_ ? table_->load() : std::nullopt;
  if (loaded && loaded->is_object()) manifest_ = Manifest(*loaded);
  return loaded && loaded->is_object();
}

void ManifestController::setFolderPath(const std::string& folder) {
  file_ = fileIn(folder);
  table_.reset();
  if (file_) table_.emplace(*file_, DataTable::Form::Plain, files_);
  if (!file_) saveFailed_ = false;
}

std::optional<Path> ManifestController::fileIn(const std::string& folder) const {
  return safeJoin(documentsDirectory_, folder + "/" + getFileName());
}

void ManifestController::saveManifest() {
  if (!file_) throw std::logic_error("error saving manifest. file path not specified");
  // The wizard and the drawer save on every move, and most of those change nothing. The file is compared
  // too, in case another writer has replaced it meanwhile. The document is compared with the saved copy as
  // it stands: making its JSON first would take most of a frame for a list of thousands of rows.
  const bool fileHoldsCopy =
      saved_ && saved_->file == *file_ && !files_.isWriting(*file_) && stampOf(*file_) == saved_->stamp;
  if (fileHoldsCopy && manifest_.matches(*saved_->document)) return saved.emit();
  auto document = std::make_shared<const Json>(manifest_.toJson());
  if (saved_) letGo(std::move(saved_->document));
  saved_.reset();
  // A file that holds the last copy differs from this one, and needs no reading to tell.
  table_->save(
      *document, scope_.lifetime(),
      [this, file = *file_, document](WriteResult written) {
        noteSave(file, document, static_cast<bool>(written));
      },
      fileHoldsCopy ? DataTable::Known::Differs : DataTable::Known::Nothing);
}

void ManifestController::letGo(std::shared_ptr<const Json> document) {
  // A document of thousands of rows takes as long to free as a frame to paint.
  files_.process([document = std::move(document)] {}, scope_.lifetime(), {});
}

void ManifestController::noteSave(const Path& file, std::shared_ptr<const Json> document, bool written) {
  // The file service tells the user of a failure, also of an app that the user has left since.
  if (file != file_) return;
  saveFailed_ = !written;
  const auto stamp = written ? stampOf(file) : std::nullopt;
  if (stamp) saved_ = SavedCopy{file, *stamp, std::move(document)};
  if (written) saved.emit();
}

std::shared_ptr<const Json> ManifestController::savedDocument(const Path& file) const {
  const bool holdsIt =
      saved_ && saved_->file == file && !files_.isWriting(file) && stampOf(file) == saved_->stamp;
  return holdsIt ? saved_->document : nullptr;
}

void ManifestController::ensureSaved(Lifetime lifetime, std::function<void(bool)> done) {
  done = guarded(lifetime, std::move(done));
  if (!file_) return done(true);
  if (saveFailed_ && !files_.isWriting(*file_)) saveManifest();
  // Once the user has left the app, the upload sends what its file holds.
  files_.afterWrites(*file_, scope_.lifetime(),
                     [this, file = *file_, done] { done(file != file_ || !saveFailed_); });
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

std::optional<SubmitRefusal> ManifestController::submitIndex(Lifetime lifetime, Callback done) {
  if (!editedLink().ready()) return editedLink().label() ? SubmitRefusal::Other : SubmitRefusal::LabelMissing;
  checkout_.checkoutImages(current_.link, [this, edit = current_, done = guarded(lifetime, std::move(done))] {
    phase_ = EditingPhase::MainMenu;
    manifest_.setLink(*edit.link, edit.index);
    saveManifest();
    done();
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
