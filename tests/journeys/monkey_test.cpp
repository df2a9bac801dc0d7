// The monkey's own checks, each made to fail on purpose, and what it counts as reached.

#include "script/monkey/monkey.h"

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

/// Turns until the flag drops, which nothing does.
[[gnu::noinline]] void spinWhile(const std::atomic<bool>& turning) {
  // The atomic load keeps the compiler from assuming that the empty loop ends. As the function is
  // not inlined, its name can appear in the stack that the test below looks for.
  while (turning.load()) {
  }
}

/// Long enough for the back key to lead past a cover that stays, and short enough to end before a reinstall.
constexpr const char* shortRun = "monkey 1 200";

TEST_F(MonkeyChecks, AGearThatNeverGoesFails) {
  // The gear is tied to this scope, which outlives the run, so it is still turning whenever the
  // monkey looks.
  Scope endless;
  showLoadingGear(frame(), endless.lifetime());
  EXPECT_THAT([&] { run(shortRun); }, ThrowsMessage<DriverError>(HasSubstr("the gear never goes")));
}

TEST_F(MonkeyChecks, ATouchBlockerThatNeverGoesFails) {
  addTouchBlocker(frame().stage);
  EXPECT_THAT([&] { run(shortRun); }, ThrowsMessage<DriverError>(HasSubstr("touches stay blocked")));
}

TEST_F(MonkeyChecks, ALoopThatStopsHandlingEventsFailsNamingTheLastEventsAndWhereItStands) {
  // This style starts the test program again for the child process. A plain fork would carry over
  // only the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Nothing sets this to false, so the child can end only by the exit with code 1.
  std::atomic<bool> turning = true;
  EXPECT_EXIT(
      {
        frame().stage.loop().after(frame().stage.lifetime(), 1s, [&] { spinWhile(turning); });
        Monkey(runner, 1, 1s).run(2000);
      },
      testing::ExitedWithCode(1),
      "With the seed 1, after these events:\n  1 at .*the loop has handled no event for [0-9.]+ s\\. "
      "It stands at:\n.*spinWhile");
}

TEST_F(MonkeyChecks, AStoredFileThatDoesNotLoadFails) {
  const Path documents = frame().folders.documents;
  const ScratchFolder scratch;
  // A real picture, so that its first half below starts as a valid JPEG and then breaks off.
  ASSERT_TRUE(frame().stage.capture({0, 0, 200, 200}).saveJpeg(scratch / "whole.jpg"));
  const std::string picture = readFile(scratch / "whole.jpg").value();
  // The manifest stops after a key and the photo after half its bytes. The last file holds a
  // well-formed empty list and must be reported all the same.
  const std::pair<Path, std::string> damaged[] = {
      {documents / "App-damaged" / "manifest.json", "{\"appName\":"},
      {documents / "App-damaged" / "photo_w160.jpg", picture.substr(0, picture.size() / 2)},
      {documents / "appslist.txt.damaged-1", "[]"},
  };
  for (const auto& [file, bytes] : damaged) {
    ASSERT_TRUE(writeFile(file, bytes));
    EXPECT_THAT([&] { run(shortRun); },
                ThrowsMessage<DriverError>(HasSubstr(file.filename().string() + " doesn't load")));
    // Removed before the next round, so that each run can only stumble over its own file.
    removePath(file);
  }
}

using MonkeySight = EditorRig;

TEST_F(MonkeySight, AnEditorCountsAlsoWhenItHoldsNothingButItsPage) {
  open("Map_Location");
  driver().settle();
  // Contains leaves room for other screens that are counted at the same time.
  EXPECT_THAT(Lookout(runner).look().screens, testing::Contains("MapEditor:Map_Location"));
}

}  // namespace
}  // namespace zelvo
