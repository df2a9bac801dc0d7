// The readers of documents and of archives. Their seeds are a screen of every template, as the editor stores
// it.
#include "base/zip.h"
#include "document/fakes.h"
#include "document/full_document.h"
#include "fuzz/fuzz_target.h"

namespace zelvo {
namespace {

// That is 1,048,576 bytes. ArchiveTarget hands it to the reader as a limit and then checks the sum
// of the unpacked entries against it.
constexpr std::size_t archiveSizeLimit = 1 << 20;

class DocumentTarget : public FuzzTarget {
 public:
  std::vector<FuzzInput> seeds() override {
    controller_.start("App-1");
    FullDocumentBuilder(
        controller_, images_, [this] { return images_.newPicture("picture.jpg"); },
        [this] { images_.answerAll(); })
        .build();
    // Copied out, because the loop below starts the same controller_ again for each row.
    const Manifest full = controller_.getManifest();
    std::vector<FuzzInput> seeds;
    for (const auto& [slot, list] : full.getLinks()) {
      for (const ListRecord& row : list->getValue<ListTemplate>()->rows()) {
        controller_.start();
        controller_.getManifest().setLink(*row.getLink(), 1);
        // As it is saved, and as another builder would upload it.
        for (Json form : {controller_.getManifest().toJson(), controller_.preProcessManifest().toJson()}) {
          // Only the first of the links is kept, so a seed holds one screen instead of the whole
          // document. Three rows give six seeds, one for each of the two forms.
          form["links"] = Json::array({form["links"][0]});
          seeds.push_back({Manifest::fileName, toJsonText(form)});
        }
      }
    }
    return seeds;
  }

  // An input counts as accepted once it is a JSON object. Most of the calls below are made only
  // for the exceptions they might throw, and their results are dropped.
  bool run(const FuzzInput& input) override {
    const auto stored = parseJson(input.bytes);
    if (!stored || !stored->is_object()) return false;
    // controller_ still holds what seeds() or the previous input left in it.
    controller_.start();
    Manifest& manifest = controller_.getManifest() = Manifest(*stored);
    const Json saved = controller_.parseManifest().toJson();
    // The first parse may change the input, so its result is compared with a second parse of
    // itself and not with the input. One pass has to be enough to settle it.
    Manifest reread(saved);
    require(ManifestController::parseManifest(reread).toJson() == saved, "it changes at every save");

    manifest.appColor();
    manifest.backgroundImage();
    controller_.getLabelsAndIcons();
    controller_.isTabMenuAllowed();
    controller_.getTotalWebLinks();
    controller_.checkSameIcons();
    controller_.preProcessManifest();
    for (const auto& [slot, link] : manifest.getLinks()) {
      controller_.indexSelected(slot);
      edit();
    }
    return true;
  }

 protected:
  // ArchiveTarget unpacks into it as well. It has to stay above folders_, which is made from its
  // path, since members are built in the order of their declaration.
  ScratchFolder scratch_;

 private:
  /// Does to the current screen, and to those below it, what their editors would.
  void edit() {
    const TemplateEntry* entry = controller_.getTemplateParameters();
    if (!entry) return;
    controller_.templateSelected(entry->id);
    controller_.getTemplateData()->ready();
    controller_.getLink()->getNumberOfPendingImages();
    controller_.TemplateValueChanged();
    const auto list = controller_.getTemplateData<ListTemplate>();
    if (!list) return;
    if (entry->module == EditorModule::List) list->repairNow(*entry);
    // Counts down, so that a row that disappears renumbers none of those still to come: if row 3
    // of 5 goes, rows 2 and 1 stay where they were.
    for (int row = list->getNumberOfRows(); row >= 1; --row) {
      if (!list->existsRow(row) || list->getRecord(row)->isCategory()) continue;
      controller_.rowSelected(row);
      controller_.getRecord()->getLabel();
      // The selected row's screen is now the current one, so this goes a level deeper and ends
      // where a screen has no template or isn't a list.
      edit();
      controller_.getRecord()->ready() ? controller_.submitRow() : controller_.discardRowChanges();
    }
    list->deleteRow(list->getNumberOfRows(), *entry);
  }

  Folders folders_ = Folders::inside(scratch_.path());
  FakeImageBackend images_{folders_};
  FakeEditingHost host_;
  ManifestController controller_{folders_.documents, host_};
};

class ArchiveTarget : public DocumentTarget {
 public:
  std::vector<FuzzInput> seeds() override {
    std::vector<FuzzInput> seeds;
    for (const auto& [name, document] : DocumentTarget::seeds()) {
      // The label of a document's seed, its file name, becomes the name of the entry.
      seeds.push_back({"zip", zip::compress({{name, document}}).value()});
    }
    // Entries too short to be compressed, and one that unpacks to a thousand times its size.
    const auto several =
        zip::compress({{"ab/cd/a", "1"}, {"b", ""}, {"c", std::string(archiveSizeLimit / 2, 0)}});
    // Fills the second half of the list with this one archive: 40 documents make 80 seeds, and a
    // random pick takes it half the time. Its 524,289 unpacked bytes are within the limit.
    seeds.resize(2 * seeds.size(), {"zip", several.value()});
    return seeds;
  }

  bool run(const FuzzInput& input) override {
    const auto entries = zip::uncompress(input.bytes, archiveSizeLimit);
    if (!entries) return false;
    std::size_t size = 0;
    for (const zip::Entry& entry : *entries) size += entry.bytes.size();
    require(size <= archiveSizeLimit, "the size limit was passed");

    const Path parent = scratch_ / "parent";
    makeFolder(parent / "unpacked");
    const bool unpacked = zip::extractAll(input.bytes, parent / "unpacked");
    // With the target folder gone, parent must be empty. An entry called "../x" would have landed
    // in parent and would still be there.
    removePath(parent / "unpacked");
    require(std::filesystem::is_empty(parent), "a file was written outside the folder");
    return unpacked;
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeDocumentTarget() {
  return std::make_unique<DocumentTarget>();
}

std::unique_ptr<FuzzTarget> makeArchiveTarget() {
  return std::make_unique<ArchiveTarget>();
}

}  // namespace zelvo
