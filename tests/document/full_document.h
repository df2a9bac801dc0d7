// Builds, through the editing controller, a document that holds a complete screen of every template in
// the registry, nested three levels deep.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "base/json.h"
#include "document/content_block_template.h"
#include "document/manifest_controller.h"
#include "document/template_data.h"
#include "document/template_parameters.h"

namespace zelvo {

/// Each category gets a slot with a list, whose rows lead to the category's templates (level 1). Those that
/// have rows lead on to another list (level 2), and that to a phone call (level 3).
class FullDocumentBuilder {
 public:
  /// `newPicture` makes a temporary picture. Its upload must have ended when `finishUploads` returns.
  FullDocumentBuilder(ManifestController& controller, ImageBackend& backend,
                      std::function<ImageData()> newPicture, Callback finishUploads)
      : controller_(controller),
        backend_(backend),
        newPicture_(std::move(newPicture)),
        finishUploads_(std::move(finishUploads)) {}

  /// The controller must have a document with a folder.
  void build() {
    for (int slot = 1; slot <= static_cast<int>(TemplateCategory::Smart) + 1; ++slot) {
      const auto category = static_cast<TemplateCategory>(slot - 1);
      controller_.indexSelected(slot);
      choose(*TemplateParameters::entry("List_Simple"), std::string(nameOf(category)));
      for (const TemplateEntry& entry : TemplateParameters::all()) {
        if (entry.category == category) addRow(entry.id, &entry);
      }
      finishUploads_();
      require(!controller_.submitIndex(), "the slot");
      controller_.clearReferences();
    }
  }

 private:
  static void require(bool complete, const std::string& what) {
    if (!complete) throw std::logic_error(what + " is incomplete");
  }

  static FieldValue sampleFor(FieldKey field) {
    using enum FieldKey;
    switch (field) {
      case To:
      case Email: return "hello@example.com";
      case Url: return "https://example.com";
      case Code: return "example.com";
      case Number: return "0123456789";
      case Price: return "9.50";
      case Date: return 1'600'000'000;
      case TimeText: return "06:30 PM";
      case Icon: return TemplateParameters::entry("List_Events")->icon();
      case Parameters: return FieldValue::fromJson({{"lat", 59.3}, {"lng", 18.1}});
      default: return "sample_" + std::string(keyOf(field));
    }
  }

  void choose(const TemplateEntry& entry, const std::string& label) {
    controller_.categorySelected(entry.category);
    controller_.templateSelected(entry.id);
    controller_.getLink()->setLabel(label);
    controller_.getLink()->setIcon(entry.icon());
  }

  /// Adds a row to the current list or block, which leads to a screen of `target` if there is one.
  void addRow(const std::string& title, const TemplateEntry* target) {
    const FieldRules form = controller_.getTemplateParameters()->formFields();
    controller_.newRow();
    const auto record = controller_.getRecord();
    for (const FieldRule& field : form) {
      if (field.key == FieldKey::Image) record->setImage(backend_, newPicture_());
      record->putAttribute(field.key, field.key == FieldKey::Title ? title : sampleFor(field.key));
    }
    require(record->ready(), record->tag());
    if (target) fillScreen(*target);
    controller_.submitRow();
  }

  void fillScreen(const TemplateEntry& entry) {
    using enum FieldKey;
    choose(entry, entry.id);
    if (const auto data = controller_.getTemplateData<TemplateData>()) {
      for (const auto field :
           {Number, To, Url, Parameters, Account, UserId, VideoId, Code, Title, Price, Description}) {
        data->putAttribute(field, sampleFor(field));
      }
    }
    if (const auto images = controller_.getTemplateData<ImageTemplate>()) {
      images->addImage(backend_, newPicture_());
    }
    if (const auto block = controller_.getTemplateData<ContentBlockTemplate>()) {
      block->putAttribute(Description, sampleFor(Description));
      if (entry.header) block->setImage(backend_, newPicture_());
    }
    const int rows = entry.module == EditorModule::List ? 1 : entry.numberOfButtons;
    const char* next = controller_.getLevel() == 1 ? "List_Grouped" : "Action_Dial";
    for (int row = 1; row <= rows; ++row) {
      addRow("Row " + std::to_string(row), entry.isNested() ? TemplateParameters::entry(next) : nullptr);
    }
    require(controller_.getTemplateData()->ready(), entry.id);
    controller_.submitLink();
  }

  ManifestController& controller_;
  ImageBackend& backend_;
  std::function<ImageData()> newPicture_;
  Callback finishUploads_;
};

}  // namespace zelvo
