#include "support/app_rig.h"

#include "support/offscreen.h"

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

}  // namespace zelvo
