/*
 * Runs short scripts against a live app to check the script language and its layout inspection.
 * The tests put nodes of their own on the frame's stage, then either run script text that acts on
 * them or hand the stage to `layoutFaults` directly. A command that fails leaves `run` as a
 * DriverError, and the tests match parts of its message. The last test starts a second runner
 * while the rig's own still holds the data folder.
 */
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "drive/layout_faults.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "support/app_rig.h"

namespace zelvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Script = AppRig;

TEST_F(Script, FindsTargetsInEveryForm) {
  int taps = 0;
  auto& text = frame().stage.add<Text>({.text = frame().trans("cancel"), .at = {320, 200}, .id = "probe"});
  // The count is at least 1 by the time it is compared, so the handler returns true for each tap.
  text.tapped.connect(text, [&](const TapEvent&) { return ++taps > 0; });
  // Five forms, one tap each: translation key, id, part of the text, whole text in capitals, and
  // position. Without the tilde a text must match as a whole, so "anc" finds nothing.
  run("# A comment\n\ntap @cancel\ntap #probe\ntap ~\"anc\"\ntap \"CANCEL\"\ntap 320 200\nexpect-no \"anc\"");
  EXPECT_EQ(taps, 5);
}

TEST_F(Script, AFailureNamesTheLineAndWhatWasOnTheScreen) {
  frame().stage.add<Text>({.text = "Here", .at = {320, 200}});
  const std::pair<const char*, const char*> cases[] = {
      {"tap \"Gone\"", "\"Here\""},
      {"expect-no \"Here\"", "still on the screen"},
      {"jump", "no command"},
      {"tap \"open", "closing quote"},
      {"wait 5 6", "nothing should follow"},
      {"expect @no_such_key", "no text for"},
      {"include none.txt", "can't read"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { run(std::string("wait 1\n") + line); },
                ThrowsMessage<DriverError>(AllOf(HasSubstr(":2: "), HasSubstr(message))));
  }
}

TEST_F(Script, AnInspectionFindsTextsThatCollideOrAreCutOff) {
  const ScratchFolder pictures;
  // The first two lie 30 across and 10 down from each other, so they collide. The third is centred
  // so near the right edge that part of it is cut off.
  for (const Point place : {Point{320, 900}, {350, 910}, {630, 1000}}) {
    frame().stage.add<Text>({.text = "Here", .at = place});
  }
  EXPECT_THAT([&] { run("inspect \"" + (pictures / "screen.png").string() + '"'); },
              ThrowsMessage<DriverError>(AllOf(HasSubstr("runs into"), HasSubstr("runs off"))));
}

TEST_F(Script, AnInspectionLetsATextOnItsOwnBackingLieOverAnother) {
  const Point place{320, 600};
  const Color dark = colors::black.withAlpha(0.85);
  const auto addBacking = [&](Group& group, Color fill, Size size = {400, 120}) {
    group.add<Rectangle>({.size = size, .at = place, .fill = fill});
  };
  const auto addText = [&](Group& group, const char* text) { group.add<Text>({.text = text, .at = place}); };
  // Each lays out the scene from the bottom up; the note holds the text above.
  const std::tuple<const char*, std::function<void(Group & scene, Group & note)>, bool> cases[] = {
      {"no backing", [&](Group&, Group&) {}, true},
      {"its own backing", [&](Group&, Group& note) { addBacking(note, dark); }, false},
      {"a faint backing", [&](Group&, Group& note) { addBacking(note, colors::black.withAlpha(0.4)); }, true},
      {"a backing smaller than the overlap",
       [&](Group&, Group& note) {
         // Only 30 wide instead of the usual 400, so the texts still meet on either side of it.
         addBacking(note, dark, {30, 120});
       },
       true},
      {"another group's backing", [&](Group& scene, Group&) { addBacking(scene.add<Group>(), dark); }, true},
  };
  for (const auto& [what, lay, collides] : cases) {
    SCOPED_TRACE(what);
    auto& scene = frame().stage.add<Group>();
    addText(scene, "Beneath");
    auto& note = scene.add<Group>();
    lay(scene, note);
    // What `lay` adds to the scene itself comes after the note. Moving the note to the front puts
    // the other group's backing between the two texts, where it still must not count.
    note.toFront();
    addText(note, "Above");
    const auto faults = layoutFaults(frame().stage);
    EXPECT_EQ(std::ranges::count(faults, std::string("\"Above\" runs into \"Beneath\"")), collides ? 1 : 0)
        << testing::PrintToString(faults);
    // Otherwise the texts of this case would collide with those of the next, which stand in the
    // same place.
    scene.remove();
  }
  // A backing beneath both texts separates nothing, though it is in a group that holds the upper one.
  auto& scene = frame().stage.add<Group>();
  // From the bottom up: the backing, "Beneath", then the group with "Above".
  addBacking(scene, dark);
  addText(scene, "Beneath");
  addText(scene.add<Group>(), "Above");
  EXPECT_THAT(layoutFaults(frame().stage), testing::Contains("\"Above\" runs into \"Beneath\""));
}

TEST_F(Script, ASecondInstanceOnTheSameDataFolderIsRefused) {
  EXPECT_THAT([&] { ScriptRunner({.dataFolder = runner.installation().dataFolder()}); },
              ThrowsMessage<DriverError>(HasSubstr("already running")));
}

}  // namespace
}  // namespace zelvo
