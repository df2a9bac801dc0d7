/*
 * Drives the app through script lines where a user would tap, and goes straight to its document
 * and account where tapping would take long. Both ways act on the one installation that the script
 * runner holds. The steps depend on where the app stands: each script starts from the screen that
 * the one before it left, and ends by expecting the next. Requests that answer later are waited
 * for, and one that fails or doesn't answer ends in a DriverError.
 */
#include "bench/sample_app.h"

#include <fmt/core.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "base/json.h"
#include "bench/app_options.h"
#include "bench/timing.h"
#include "document/list_template.h"
#include "document/manifest_controller.h"
#include "document/template_parameters.h"
#include "engine/bitmap.h"
#include "frame/frame.h"

namespace zelvo::bench {
namespace {

constexpr int cameraWidth = 4032;
constexpr int cameraHeight = 3024;
constexpr int iconSide = 512;

// Zero rows means that the template's own content is used.
struct SampleScreen {
  const char* templateId;
  int rows = 0;
};

// Slot n is entry n - 1. The first two must stay the short and the long list, as shortListSlot and
// longListSlot point at them.
constexpr SampleScreen screens[SampleApp::slotCount - 1] = {{"List_Simple_Round", 20},
                                                            {"List_Simple_Round", 2000},
                                                            {"List_Section", 20},
                                                            {"List_Events"},
                                                            {"Action_Dial"},
                                                            {"Action_SMS"},
                                                            {"Action_Email"},
                                                            {"Action_Payment"},
                                                            {"Feed_RSS"},
                                                            {"Image_Gallery"},
                                                            {"Other_ContentBlock3_Button2"}};

Path journeysFolder() {
  return resourceFolder() / "tests/journeys";
}

Link linkTo(const SampleScreen& screen, int slot) {
  // Dereferenced unchecked, so each id in the table has to be one that the templates know.
  const TemplateEntry& entry = *TemplateParameters::entry(screen.templateId);
  Link link(Json{{"label", fmt::format("Screen {}", slot)}, {"template", entry.id}});
  link.setIcon(entry.icon());
  link.setCategory(entry.category);
  link.setValue(entry.makeContent());
  if (screen.rows == 0) return link;

  Json rows = Json::array();
  for (int row = 1; row <= screen.rows; ++row) {
    rows.push_back({{"title", fmt::format("Loaf number {}", row)}, {"description", "Baked this morning"}});
  }
  ListTemplate list(Json{{"rows", rows}});
  for (ListRecord& row : list.rows()) row.setTemplateId(entry.id);
  list.repairCategories(entry);
  // Replaces the template's own content, set above, with the generated rows.
  link.setValue(list.clone());
  return link;
}

}  // namespace

SampleApp::SampleApp(const Path& dataFolder) : runner_(appOptions(dataFolder)) {
  run("include steps/register.txt");
}

// Slots count from 1: slot 2 gives "List_Simple_Round of 2000 rows", slot 5 "Action_Dial" and slot
// 12 "vacant slot".
std::string SampleApp::contentOf(int slot) {
  if (slot == slotCount) return "vacant slot";
  const auto [templateId, rows] = screens[slot - 1];
  return rows == 0 ? templateId : fmt::format("{} of {} rows", templateId, rows);
}

void SampleApp::run(std::string_view lines) {
  // The second argument names no real script; it places the lines in the journeys' folder, where
  // their includes are found.
  runner_.run(lines, journeysFolder() / "(bench)");
}

Path SampleApp::writePhoto(const std::string& name, int width, int height) {
  Path file = phone().engine().stage.folders().pathOf(name, Directory::Temporary).value();
  const auto drawing = Bitmap::load(journeysFolder() / "photos/lake.svg");
  if (!drawing || !drawing->scaled(width, height).saveJpeg(file)) {
    throw DriverError("can't write " + file.string());
  }
  return file;
}

void SampleApp::chooseBackground() {
  // The answer has to be ready before the tap that asks for a photo.
  runner_.answerPhoto(writePhoto("camera.jpg", cameraWidth, cameraHeight));
  run("tap #select_background\ntap #choose\nexpect #crop_frame");
}

void SampleApp::fillHomeScreen() {
  run("tap #style_grid\nexpect #home_screen");
  ManifestController& document = account().manifestController;
  for (int slot = 1; slot < slotCount; ++slot) {
    document.getManifest().setLink(linkTo(screens[slot - 1], slot), slot);
  }
  document.saveManifest();
  // Stays empty until the callback runs, so the check below catches both a failed save and one
  // that hasn't answered.
  std::optional<bool> saved;
  document.ensureSaved(account(), [&saved](bool written) { saved = written; });
  driver().wait(0ms);
  if (saved != true) throw DriverError("the document can't be saved");
  run("tap #home_back\ntap #back\ntap @screens_&_actions\nexpect \"Screen 1\"");
}

void SampleApp::addApps(const std::vector<std::string>& names) {
  AppsList& apps = account().APPSLIST;
  // Starts the request on the phone's loop, then keeps the driver going until it has answered. No
  // answer and a refusal both throw.
  const auto await = [this](const std::function<void(Completion)>& request) {
    std::optional<bool> outcome;
    phone().loop().dispatch([&] { request([&](bool succeeded) { outcome = succeeded; }); });
    if (!driver().waitUntil([&] { return outcome.has_value(); }) || !*outcome) {
      throw DriverError("the backend didn't take an app");
    }
  };
  const Filetable icon{Directory::Temporary, "icon.jpg"};
  // Written once, and used for every app.
  writePhoto(icon.filename, iconSide, iconSide);
  for (const std::string& name : names) {
    apps.newApp();
    const AppRegistration registration{.name = name};
    // Awaited before the icon is set, so that the app is registered by then.
    await([&](Completion done) { apps.registerOrUpdateApp(registration, runner_.frame(), std::move(done)); });
    await([&](Completion done) { apps.setIcon(icon, runner_.frame(), std::move(done)); });
  }
  // Only a login fetches the icons' thumbnails.
  await([&](const Completion& done) { apps.synchronise(runner_.frame(), [done] { done(true); }); });
}

}  // namespace zelvo::bench
