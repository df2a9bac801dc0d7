// Owns the open document, and knows which slot or row is being edited, how deep and in which phase.
//
// Editing works on copies. A row reaches its parent's copy with `submitRow`, a link reaches the document
// with `submitIndex`, and dropping a copy drops the edit. Editors may keep the shared pointers that they
// are handed: once an edit is submitted or dropped, changing them has no effect on anything.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/data_table.h"
#include "base/file_service.h"
#include "base/signal.h"
#include "document/editing_host.h"
#include "document/image_checkout.h"
#include "document/manifest.h"

namespace zelvo {

class ListRecord;
struct TemplateEntry;

enum class EditingPhase {
  /// No screen is being edited.
  MainMenu,
  /// A slot or row is chosen.
  Specifications,
  /// A category is chosen.
  Selection,
  /// A template is chosen.
  TemplateDetails,
};

struct EditingPosition {
  /// 0 for a slot of the home menu, and one more for each row on the way to the screen.
  int level = 0;
  /// The slot, or the row's position in the parent's list; 0 while nothing is edited.
  int index = 0;
  std::optional<TemplateCategory> category;
  std::optional<std::string> templateId;
  EditingPhase phase = EditingPhase::MainMenu;
  /// Null at level 0.
  std::shared_ptr<ListRecord> record;
};

enum class SubmitRefusal { LabelMissing, Other };

class ManifestController {
 public:
  ManifestController(Path documentsDirectory, EditingHost& host,
                     FileService& files = ImmediateFiles::instance());

  // The document.

  /// Begins a new document, which can't be saved until it is given a folder.
  void start();
  /// Opens the document of an app's folder. False when there is none to read; a new one then stands in.
  bool start(const std::string& folder);
  void setFolderPath(const std::string& folder);
  /// Whether the open document has a file to be saved in.
  bool hasFile() const { return file_.has_value(); }
  static std::string getFileName() { return Manifest::fileName; }
  Manifest& getManifest() { return manifest_; }
  const Manifest& getManifest() const { return manifest_; }

  /// Makes the document's text, which the file service then writes in the background. When the write
  /// fails the user is alerted, and the changes stay in memory. Throws without a folder. A document that is
  /// the same as the file that this last saved isn't written again.
  void saveManifest();
  /// Whether the file is up to date, once the writes under way are over, or after saving again if the last
  /// save failed. Ask before every upload.
  void ensureSaved(Lifetime lifetime, std::function<void(bool saved)> done);
  /// After every successful save.
  Signal<> saved;
  /// The document that this last wrote to `file`, while the file still holds it; null otherwise. It spares
  /// reading back what is in memory already.
  std::shared_ptr<const Json> savedDocument(const Path& file) const;

  bool linksEmpty() const { return manifest_.linksEmpty(); }
  /// False when a menu that opens on its first screen begins with an action.
  bool validateFirstIndex() const;
  /// Whether a grid menu could be shown as tabs.
  bool isTabMenuAllowed() const;
  bool getTotalWebLinks() const { return manifest_.getWebNumLinks() > 2; }
  bool checkSameIcons() const { return manifest_.getSameIconNum() > 1; }
  /// By slot, for the filled slots.
  std::map<int, LabelAndIcon> getLabelsAndIcons();

  /// A copy of the document with the header rows of its lists moved out into their metadata.
  Manifest preProcessManifest() const;
  /// Puts them back. Only a downloaded document can need it.
  static Manifest& parseManifest(Manifest& manifest);
  Manifest& parseManifest() { return parseManifest(manifest_); }

  // Editing a screen.

  void indexSelected(int slot);
  void willSelectCategory() { phase_ = EditingPhase::Specifications; }
  void didSelectCategory() { phase_ = EditingPhase::Selection; }
  void categorySelected(TemplateCategory category);
  /// The content stays when the template does; otherwise it starts empty.
  void templateSelected(const std::string& templateId);
  /// The template's id stays current, and a list keeps its rows in case it is chosen again.
  void discardTemplate();
  void discardCategory();
  void submitLink() { phase_ = EditingPhase::Specifications; }
  /// Waits for the link's pictures, stores it in its slot and saves. `lifetime` is that of `done` alone,
  /// which comes as soon as the save has been handed to the file service.
  std::optional<SubmitRefusal> submitIndex(Lifetime lifetime = {}, Callback done = {});
  /// Steps back by one phase, and answers the new one.
  EditingPhase back();
  void setPhase(EditingPhase phase) { phase_ = phase; }
  /// Drops whatever is being edited.
  void clearReferences();

  EditingPosition whereAmI() const;
  EditingPhase getPhase() const { return phase_; }
  int getLevel() const { return static_cast<int>(parents_.size()); }
  int getIndex() const { return current_.index; }
  std::optional<TemplateCategory> getCategory() const { return category_; }
  const std::optional<std::string>& getTemplate() const { return templateId_; }
  /// Null while no template is chosen, and for one that the registry lacks.
  const TemplateEntry* getTemplateParameters() const;
  std::shared_ptr<Link> getLink() const { return current_.link; }
  /// The edited content, or null when there is none of that class: `getTemplateData<ListTemplate>()`.
  template <class Content = TemplateContent>
  std::shared_ptr<Content> getTemplateData() const {
    return current_.link ? current_.link->getValue<Content>() : nullptr;
  }

  /// The categories to offer for the edited link.
  std::vector<TemplateCategory> getTemplateOptions() const;
  bool isOtherTemplates() const { return category_ == TemplateCategory::Others; }
  bool isNestedTemplate() const;
  /// Whether the content differs from that of the slot or row.
  bool TemplateValueChanged() const;
  bool TemplateValueEmpty() const;

  // Editing a row, and the screen below it.

  ListRecord newEmptyRecord() const;
  /// Each goes one level down, into the current list or content block.
  void newRow();
  void rowSelected(int row);
  /// Each returns to the parent level, and does nothing at level 0.
  void submitRow();
  void discardRowChanges();
  /// Drops the edits of the row's screen, and keeps those of the row.
  void reloadLinkData();

  std::shared_ptr<ListRecord> getRecord() const { return current_.record; }
  bool isNewRecord() const;

  /// At level 0 there is no parent, and these answer nothing.
  std::optional<EditingPosition> getPreviousLocation() const;
  std::shared_ptr<Link> getPreviousLink() const { return parents_.empty() ? nullptr : parents_.back().link; }
  std::optional<TemplateCategory> getPreviousCategory() const;
  std::optional<std::string> getPreviousTemplate() const;
  const TemplateEntry* getPreviousLevelTemplateParameters() const;
  template <class Content = TemplateContent>
  std::shared_ptr<Content> getPreviousLevelTemplateData() const {
    return parents_.empty() ? nullptr : parents_.back().link->getValue<Content>();
  }

 private:
  struct Level {
    int index = 0;
    std::shared_ptr<Link> link;
    std::shared_ptr<ListRecord> record;
  };

  static const TemplateEntry* entryAt(const EditingPosition& position);

  std::optional<Path> fileIn(const std::string& folder) const;
  bool opensOnFirstScreen() const;
  /// Throws when nothing is being edited.
  Link& editedLink() const;
  /// The link as its slot or row holds it.
  const Link* storedLink() const;
  void editCopyOfStoredLink();
  void refresh();
  void pushLevel(int row, ListRecord record);

  /// Frees it where the files are written, unless someone else still holds it.
  void letGo(std::shared_ptr<const Json> document);
  /// On the newest save's outcome.
  void noteSave(const Path& file, std::shared_ptr<const Json> document, bool written);

  Path documentsDirectory_;
  EditingHost& host_;
  FileService& files_;
  ImageCheckout checkout_;

  Manifest manifest_;
  std::optional<Path> file_;
  /// The file of the open document, while it has one.
  std::optional<DataTable> table_;
  /// Whether the open document's newest save failed.
  bool saveFailed_ = false;
  /// What the last save wrote, and the file that it made.
  struct SavedCopy {
    Path file;
    FileStamp stamp;
    std::shared_ptr<const Json> document;
  };
  std::optional<SavedCopy> saved_;
  /// For the file service's completions.
  Scope scope_;

  EditingPhase phase_ = EditingPhase::MainMenu;
  Level current_;
  /// The nearest comes last.
  std::vector<Level> parents_;
  std::optional<TemplateCategory> category_;
  std::optional<std::string> templateId_;
};

}  // namespace zelvo
