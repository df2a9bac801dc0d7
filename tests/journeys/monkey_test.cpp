// The monkey's own checks, each made to fail on purpose.

#include <gmock/gmock.h>

#include "base/files.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"
#include "frame/touch_overlay.h"
#include "support/app_rig.h"

namespace zelvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MonkeyChecks = AppRig;

/// Long enough for the back key to lead past the cover, which only hid it before.
constexpr const char* longRun = "monkey 1 1200";

TEST_F(MonkeyChecks, AGearThatNeverGoesFails) {
  Scope endless;
  showLoadingGear(frame(), endless.lifetime());
  EXPECT_THAT([&] { run(longRun); }, ThrowsMessage<DriverError>(HasSubstr("the gear never goes")));
}

TEST_F(MonkeyChecks, ATouchBlockerThatNeverGoesFails) {
  addTouchBlocker(frame().stage);
  EXPECT_THAT([&] { run(longRun); }, ThrowsMessage<DriverError>(HasSubstr("touches stay blocked")));
}

TEST_F(MonkeyChecks, AStoredFileThatDoesNotLoadFails) {
  ASSERT_TRUE(writeFile(frame().folders.documents / "App-damaged" / "manifest.json", "{\"appName\":"));
  EXPECT_THAT([&] { run(longRun); }, ThrowsMessage<DriverError>(HasSubstr("manifest.json doesn't load")));
}

}  // namespace
}  // namespace zelvo
