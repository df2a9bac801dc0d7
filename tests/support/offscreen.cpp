/*
 * Brings up an offscreen toolkit before the first test of a program and takes it down after the
 * last, through an environment that registers itself during static initialisation. The functions
 * below it are helpers for tests that capture or inspect the screen.
 */
#include "support/offscreen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "desktop/toolkit.h"
#include "drive/driver.h"
#include "engine/bitmap.h"

namespace zelvo {
namespace {

class ToolkitEnvironment final : public testing::Environment {
  void SetUp() override { toolkit_.emplace(Toolkit::Display::Offscreen, Reach::Loopback); }
  void TearDown() override { toolkit_.reset(); }

  // Optional, so that the toolkit is built in SetUp and not when the environment is registered,
  // before main.
  std::optional<Toolkit> toolkit_;
};

// GoogleTest owns and deletes the environment. The variable exists only to make the registration
// run.
const auto* const toolkitEnvironment = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

double strongestContrast(const Bitmap& picture, Color backdrop) {
  // The lowest ratio there is, that of a colour with itself; an empty picture answers it too.
  double strongest = 1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      strongest = std::max(strongest, contrastRatio(picture.pixel(x, y), backdrop));
    }
  }
  return strongest;
}

void keepShot(Driver& driver, const std::string& name) {
  driver.remote().paint();
  if (const char* folder = std::getenv("ZELVO_SHOTS")) driver.shot(Path(folder) / (name + ".png"));
}

void keepShotOfFailure(Driver& driver) {
  if (!testing::Test::HasFailure()) return;
  keepShot(driver, std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace zelvo
