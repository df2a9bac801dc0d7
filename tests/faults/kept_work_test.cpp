// What the user made while the disk was full reaches it once there is room, by the app's own doing, and a
// restart after that loses nothing.
#include <cerrno>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest.h"
#include "frame/frame.h"
#include "support/app_rig.h"
#include "support/file_faults.h"

namespace zelvo {
namespace {

/// How room comes back, and what the app does then, unasked.
struct Recovery {
  const char* test;
  /// Runs while the disk is still full, after the failure has been told.
  const char* whileFull;
  /// Runs once there is room.
  const char* afterwards;
  /// Whether the app says that the work is safe before the restart.
  bool tellsSaved;
};

constexpr Recovery recoveries[] = {
    {"OnResuming", "", "resume", true},
    {"OnResumingAfterLeavingWhileFull", "resume", "resume", true},
    {"OnTheTimerAfterRetriesOnAFullDisk", "wait 300000", "wait 61000", true},
    {"AfterAnotherFileIsWritten", "", "tap #home_back\nexpect #style_grid", true},
    {"OnClosing", "", "", false},
};

class KeptWork : public AppRig {
 protected:
  std::vector<Path> phoneFolders() { return {frame().folders.documents, frame().folders.temporary}; }
  Path documentFile() {
    return frame().folders.documents / apps().apps().at(0)->getFolderName() / Manifest::fileName;
  }
  /// As the disk holds it.
  std::optional<Manifest> stored() { return Manifest::load(documentFile()); }

  int alertsTitled(const char* title) {
    int count = 0;
    for (driver().settle(); driver().sees("#alert_1"); driver().settle()) {
      count += driver().sees(title) ? 1 : 0;
      run("tap #alert_1");
    }
    return count;
  }

  /// Three screens saved, and the fourth typed in but not yet done.
  void makeThreeScreensAndTypeAPayment() {
    run("include steps/register.txt\ninclude steps/wizard.txt");
    run("tap #slot_1\npick Action_Dial\ntap #key_4\ntap #key_2\ntap #label\ntype \"Call\"\ntap #done\n"
        "tap #slot_2\npick Action_SMS\ntype \"5550100\"\ntap #label\ntype \"Text\"\ntap #done\n"
        "tap #slot_3\npick Action_Email\ntap #to\ntype \"hello@example.com\"\nenter\nenter\n"
        "type \"An order\"\nenter\ntype \"Two loaves\"\ntap #label\ntype \"Write\"\ntap #done\n"
        "tap #slot_4\npick Action_Payment\ntap #to\ntype \"till@example.com\"\nenter\ntype \"Rye loaf\"\n"
        "enter\ntype \"4,50\"\nenter\ntap #description\ntype \"Baked this morning\"\ntap #label\n"
        "type \"Pay\"");
  }
};

class KeptWorkRecovers : public KeptWork, public testing::WithParamInterface<Recovery> {};

TEST_P(KeptWorkRecovers, ReachesTheDiskOnceThereIsRoomAndOutlivesARestart) {
  {
    const Recovery& recovery = GetParam();
    makeThreeScreensAndTypeAPayment();
    {
      FileFaults full(phoneFolders(), 1, ENOSPC);
      run("tap #done\nexpect \"Storage full\"");
      EXPECT_EQ(alertsTitled("Storage full"), 1);
      run("expect \"Pay\"");
      if (*recovery.whileFull) run(recovery.whileFull);
      EXPECT_EQ(alertsTitled("Saved"), 0) << "nothing has been saved";
      EXPECT_EQ(stored().value().getNumLinks(), 3);
      full.lift();
      if (*recovery.afterwards) run(recovery.afterwards);
      if (recovery.tellsSaved) {
        EXPECT_EQ(alertsTitled("Saved"), 1);
        EXPECT_EQ(stored().value().getNumLinks(), 4);
      }
    }
    run("restart");
    EXPECT_EQ(alertsTitled("Saved"), 0);
    const Manifest document = stored().value();
    EXPECT_EQ(document.getNumLinks(), 4);
    ASSERT_TRUE(document.getLink(4));
    EXPECT_EQ(document.getLink(4)->label(), "Pay");
  }
}

INSTANTIATE_TEST_SUITE_P(, KeptWorkRecovers, testing::ValuesIn(recoveries),
                         [](const auto& recovery) { return std::string(recovery.param.test); });

TEST_F(KeptWork, AFailureThatPassesIsMendedAndToldOnce) {
  run("include steps/register.txt\ninclude steps/wizard.txt\ntap #slot_1\npick Action_SMS\ntype \"5550100\"\n"
      "tap #label\ntype \"Text\"");
  {
    // A device that fails one write, and works again at once.
    FileFaults failing(phoneFolders(), 1, EIO, FileFaults::Lasting::Once);
    run("tap #done");
    EXPECT_EQ(alertsTitled("Not saved"), 1);
    run("wait 3000");
    EXPECT_EQ(alertsTitled("Saved"), 1);
    EXPECT_EQ(stored().value().getNumLinks(), 1);
    run("resume\nwait 120000");
    EXPECT_EQ(alertsTitled("Saved"), 0) << "once";
  }
  run("tap #slot_2\npick Action_SMS\ntype \"5550101\"\ntap #label\ntype \"Again\"\ntap #done\nresume");
  EXPECT_EQ(alertsTitled("Saved"), 0) << "only after a failure";
}

}  // namespace
}  // namespace zelvo
