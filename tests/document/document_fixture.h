// An editing controller on a new document in a scratch folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "document/content_block_template.h"
#include "document/fakes.h"
#include "document/manifest_controller.h"
#include "document/template_data.h"
#include "document/template_parameters.h"

namespace zelvo {

using testing::ElementsAre;

inline const TemplateEntry& entryOf(std::string_view id) {
  return *TemplateParameters::entry(id);
}

/// The labels of the rows, with the group of a header row in brackets.
inline std::vector<std::string> rowsOf(const ListTemplate& list) {
  std::vector<std::string> rows;
  for (const ListRecord& row : list.rows()) {
    rows.push_back(row.isCategory() ? "[" + row.getAttribute(FieldKey::Category).text() + "]"
                                    : row.getLabel());
  }
  return rows;
}

class DocumentFixture : public testing::Test {
 protected:
  DocumentFixture() { controller.start("App-1"); }

  void choose(const std::string& templateId) {
    controller.categorySelected(entryOf(templateId).category);
    controller.templateSelected(templateId);
  }

  void openSlot(int slot, const std::string& templateId) {
    controller.indexSelected(slot);
    choose(templateId);
    controller.getLink()->setLabel("Screen");
  }

  void fillSlot(int slot, const std::string& templateId) {
    openSlot(slot, templateId);
    controller.submitIndex();
  }

  /// Leaves the row open.
  void beginRow(const std::string& title) {
    controller.newRow();
    controller.getRecord()->putAttribute(FieldKey::Title, title);
  }

  Manifest& manifest() { return controller.getManifest(); }

  /// Saves, and answers whether the file is then up to date.
  bool save() {
    controller.saveManifest();
    std::optional<bool> saved;
    controller.ensureSaved(screen, [&](bool written) { saved = written; });
    return saved.value();
  }

  ScratchFolder scratch;
  Folders folders = Folders::inside(scratch.path());
  Path file = folders.documents / "App-1/manifest.json";
  FakeImageBackend backend{folders};
  FakeEditingHost host;
  ManifestController controller{folders.documents, host};
  Scope screen;
};

}  // namespace zelvo
