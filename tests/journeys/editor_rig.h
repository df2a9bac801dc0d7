// The fixture of the journeys through the screen editor: the whole app, standing on the home screen of an
// app with no screens yet.
#pragma once

#include <gtest/gtest.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "document/manifest_controller.h"
#include "document/template_parameters.h"
#include "engine/scene_manager.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "screens/stack/builder_params.h"
#include "support/app_rig.h"
#include "support/browser.h"

namespace zelvo {

/// The editors' looks are tried on each device, each in a language whose words are long in its own way.
using DeviceAndLanguage = std::pair<std::string, Language>;

inline auto everyDevice() {
  return testing::Values(DeviceAndLanguage{"android", Language::English},
                         DeviceAndLanguage{"iphone", Language::German},
                         DeviceAndLanguage{"ipad", Language::Russian});
}

inline std::string deviceName(const testing::TestParamInfo<DeviceAndLanguage>& info) {
  return info.param.first;
}

class EditorRig : public AppRig {
 protected:
  explicit EditorRig(const std::string& device = "android", Language language = Language::English,
                     std::optional<std::string> backend = {})
      : AppRig({.device = device,
                .backend = std::move(backend),
                .launch = {.language = language, .tutorialOff = true}}) {}

  void SetUp() override {
    run("include steps/register.txt\nrestart");
    apps().newApp();
    apps().registerOrUpdateApp({.name = "Bakery"}, frame(), [](bool) {});
    ASSERT_TRUE(driver().waitUntil([this] { return apps().getApp() != nullptr; }));
    showHomeScreen();
  }

  /// Saves the open document and builds its home screen afresh.
  void showHomeScreen() {
    ASSERT_TRUE(saveDocument());
    frame().loop.dispatch([this] {
      frame().scenes.goTo(sceneNames::builder, BuilderParams{.entry = BuilderEntry::BackFromTemplate});
    });
    driver().expect("#home_screen");
  }

  /// From the home screen, through the picker, to the template's empty editor.
  void open(const std::string& templateId, int slot = 1) {
    run("tap #slot_" + std::to_string(slot) + "\npick " + templateId);
  }

  /// Puts a screen straight into the slot, as a document from elsewhere would bring it, and opens its editor.
  void openStored(const TemplateEntry& entry, std::unique_ptr<TemplateContent> content, int slot = 1) {
    run("expect #home_screen");
    Link link;
    link.setLabel("Stored");
    link.setCategory(entry.category);
    link.setTemplateId(entry.id);
    link.setValue(std::move(content));
    document().getManifest().setLink(std::move(link), slot);
    showHomeScreen();
    run("tap #slot_" + std::to_string(slot) + "\nexpect #editor");
  }

  /// What the editor holds so far.
  FieldValue held(FieldKey field) {
    driver().settle();
    return document().getTemplateData()->getAttribute(field);
  }

  /// Opens a slot's screen in the built app, once the document has reached the backend.
  void visit(test::Browser& browser, int slot = 1) {
    driver().settle();
    browser.open(apps().getApp()->getPreviewUrl().value() + "#/" + std::to_string(slot));
  }

  /// Gives the editor's screen a label, submits it and waits for the home screen.
  void submitAs(const std::string& label) {
    run("tap #label\ntype \"" + label + "\"\ntap #done\nexpect #home_screen");
  }

  /// The slot's link as the file holds it; null for a vacant slot.
  Json storedLink(int slot) {
    driver().settle();
    const Manifest stored = Manifest::load(apps().getApp()->getFolder() / Manifest::fileName).value();
    return stored.getLink(slot) ? stored.getLink(slot)->toJson() : Json();
  }
};

}  // namespace zelvo
