// The monkey's own checks, each made to fail on purpose, and what it counts as reached.

#include <gmock/gmock.h>

#include "base/files.h"
#include "editor_rig.h"
#include "engine/bitmap.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"
#include "frame/touch_overlay.h"
#include "script/monkey/lookout.h"

namespace zelvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MonkeyChecks = AppRig;

/// Long enough for the back key to lead past a cover that stays, and short enough to end before a reinstall.
constexpr const char* shortRun = "monkey 1 200";

TEST_F(MonkeyChecks, AGearThatNeverGoesFails) {
  Scope endless;
  showLoadingGear(frame(), endless.lifetime());
  EXPECT_THAT([&] { run(shortRun); }, ThrowsMessage<DriverError>(HasSubstr("the gear never goes")));
}

TEST_F(MonkeyChecks, ATouchBlockerThatNeverGoesFails) {
  addTouchBlocker(frame().stage);
  EXPECT_THAT([&] { run(shortRun); }, ThrowsMessage<DriverError>(HasSubstr("touches stay blocked")));
}

TEST_F(MonkeyChecks, AStoredFileThatDoesNotLoadFails) {
  const Path documents = frame().folders.documents;
  const ScratchFolder scratch;
  ASSERT_TRUE(frame().stage.capture({0, 0, 200, 200}).saveJpeg(scratch / "whole.jpg"));
  const std::string picture = readFile(scratch / "whole.jpg").value();
  const std::pair<Path, std::string> damaged[] = {
      {documents / "App-damaged" / "manifest.json", "{\"appName\":"},
      {documents / "App-damaged" / "photo_w160.jpg", picture.substr(0, picture.size() / 2)},
      {documents / "appslist.txt.damaged-1", "[]"},
  };
  for (const auto& [file, bytes] : damaged) {
    ASSERT_TRUE(writeFile(file, bytes));
    EXPECT_THAT([&] { run(shortRun); },
                ThrowsMessage<DriverError>(HasSubstr(file.filename().string() + " doesn't load")));
    removePath(file);
  }
}

using MonkeySight = EditorRig;

TEST_F(MonkeySight, AnEditorCountsAlsoWhenItHoldsNothingButItsPage) {
  open("Map_Location");
  driver().settle();
  EXPECT_THAT(Lookout(runner).look().screens, testing::Contains("MapEditor:Map_Location"));
}

}  // namespace
}  // namespace zelvo
