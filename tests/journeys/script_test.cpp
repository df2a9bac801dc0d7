#include <gmock/gmock.h>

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
  text.tapped.connect(text, [&](const TapEvent&) { return ++taps > 0; });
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
  for (const Point place : {Point{320, 900}, {350, 910}, {630, 1000}}) {
    frame().stage.add<Text>({.text = "Here", .at = place});
  }
  EXPECT_THAT([&] { run("inspect \"" + (pictures / "screen.png").string() + '"'); },
              ThrowsMessage<DriverError>(AllOf(HasSubstr("runs into"), HasSubstr("runs off"))));
}

TEST_F(Script, ASecondInstanceOnTheSameDataFolderIsRefused) {
  EXPECT_THAT([&] { ScriptRunner({.dataFolder = runner.installation().dataFolder()}); },
              ThrowsMessage<DriverError>(HasSubstr("already running")));
}

}  // namespace
}  // namespace zelvo
