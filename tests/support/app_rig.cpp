#include "support/app_rig.h"

#include "account/account.h"
#include "engine/bitmap.h"
#include "support/offscreen.h"
#include "support/wire_client.h"

namespace zelvo {

AppRig::AppRig(InstallationOptions options) : runner(std::move(options)) {}

AppRig::~AppRig() {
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

}  // namespace zelvo
