#include "support/offscreen.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "desktop/toolkit.h"
#include "drive/driver.h"

namespace zelvo {
namespace {

class ToolkitEnvironment final : public testing::Environment {
  void SetUp() override { toolkit_.emplace(Toolkit::Display::Offscreen, Reach::Loopback); }
  void TearDown() override { toolkit_.reset(); }

  std::optional<Toolkit> toolkit_;
};

const auto* const toolkitEnvironment = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

void keepShot(Driver& driver, const std::string& name) {
  driver.remote().paint();
  if (const char* folder = std::getenv("ZELVO_SHOTS")) driver.shot(Path(folder) / (name + ".png"));
}

void keepShotOfFailure(Driver& driver) {
  if (!testing::Test::HasFailure()) return;
  keepShot(driver, std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace zelvo
