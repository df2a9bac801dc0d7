/*
 * Runs a test's script lines through a ScriptRunner and gives the test the objects behind the
 * screen, reached through the running application.
 */
#include "support/app_rig.h"

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/bitmap.h"
#include "frame/frame.h"
#include "support/offscreen.h"
#include "support/wire_client.h"

namespace zelvo {

AppRig::AppRig(InstallationOptions options) : runner(std::move(options)) {}

AppRig::~AppRig() {
  // An exception that left a destructor would end the program, so it becomes a test failure here,
  // before keepShotOfFailure runs.
  EXPECT_NO_THROW(runner.checkFaults());
  keepShotOfFailure(driver());
}

void AppRig::run(std::string_view lines) {
  runner.run(lines, resourceFolder() / "tests/journeys/(test)");
}

void AppRig::shot(const std::string& name) {
  driver().settle();
  keepShot(driver(), name);
}

Bitmap AppRig::download(const std::string& url) {
  const ScratchFolder folder;
  EXPECT_TRUE(writeFile(folder / "picture", test::fetch(url).body));
  return Bitmap::load(folder / "picture").value();
}

Account& AppRig::account() {
  return application().account();
}

AppsList& AppRig::apps() {
  return account().APPSLIST;
}

ManifestController& AppRig::document() {
  return account().manifestController;
}

bool AppRig::saveDocument() {
  // Shared with the completion, which may still come after the wait has given up and this function
  // has returned.
  const auto saved = std::make_shared<std::optional<bool>>();
  frame().loop.dispatch([&] {
    document().saveManifest();
    document().ensureSaved(account(), [saved](bool written) { *saved = written; });
  });
  // A wait that runs out answers false and never reads the empty result.
  return driver().waitUntil([&] { return saved->has_value(); }) && **saved;
}

}  // namespace zelvo
