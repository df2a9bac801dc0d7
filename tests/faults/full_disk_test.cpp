// The whole app and its backend on a disk that takes a few bytes of each write and then no more.
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/json.h"
#include "document/manifest.h"
#include "faults/stored_files.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "support/app_rig.h"

namespace zelvo {
namespace {

class FullDiskWhile {
 public:
  FullDiskWhile() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{.rlim_cur = 4, .rlim_max = usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDiskWhile() {
    ::setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit usual_{};
};

class FullDisk : public AppRig {
 protected:
  /// Does that on a full disk, which must leave every file as it was, and answers how many alerts it brought.
  int whileFull(const Callback& action) {
    driver().settle();
    const auto before = storedFiles();
    int alerts = 0;
    {
      const FullDiskWhile full;
      action();
      for (driver().settle(); driver().sees("#alert_1"); driver().settle(), ++alerts) run("tap #alert_1");
    }
    const auto after = storedFiles();
    for (const auto& [file, bytes] : before) {
      EXPECT_TRUE(after.contains(file) && after.at(file) == bytes) << file;
    }
    for (const auto& [file, bytes] : after) EXPECT_TRUE(before.contains(file)) << file;
    // Once there is room, the app writes what it kept when it comes back to the front, and says so once.
    run("resume");
    int savedAgain = 0;
    for (driver().settle(); driver().sees("#alert_1"); driver().settle(), ++savedAgain) {
      EXPECT_TRUE(driver().sees(frame().translations.getAlertTranslation("saved_again").title));
      run("tap #alert_1");
    }
    EXPECT_LE(savedAgain, 1);
    return alerts;
  }
  int whileFull(const char* lines) {
    return whileFull([&] { run(lines); });
  }

  App& app() { return *account().APPSLIST.apps().at(0); }
  Manifest saved() { return Manifest(app().loadManifest()); }

 private:
  std::map<Path, std::string> storedFiles() { return filesIn(runner.installation().dataFolder()); }
};

TEST_F(FullDisk, EachStepOfMakingAnAppSaysSoAndWorksOnceThereIsRoom) {
  run("include steps/register.txt\ntap #appName\ntype \"Bakery\"");
  EXPECT_GT(whileFull("tap #next"), 0);
  run("tap #next\ntap #swatch_9");
  EXPECT_GT(whileFull("tap #next"), 0);

  run("photo photos/cup.svg\ntap #select_icon\ntap #choose\nexpect #crop_frame");
  EXPECT_GT(whileFull("tap #crop_frame"), 0);
  run("photo photos/cup.svg\ntap #select_icon\ntap #choose\ntap #crop_frame\nexpect #icon_preview");
  EXPECT_GT(whileFull("tap #next"), 0);
  run("tap #next\ntap #style_grid\ntap #slot_1\npick Action_SMS\ntype \"5550100\"\ntap #label\ntype "
      "\"Text\"");
  EXPECT_GT(whileFull("tap #done"), 0);
  if (driver().sees("#done")) run("tap #done");
  EXPECT_GT(whileFull("tap #home_options\ntap #publish"), 0);
  run("tap #home_options\ntap #publish\ntap #view_app\nexpect #create\nrestart\nexpect \"Bakery\"");

  EXPECT_TRUE(app().isPublished());
  EXPECT_EQ(app().verifyIcon(), IconState::User);
  EXPECT_EQ(toHex(saved().appColor()), "0247FE");
  EXPECT_EQ(saved().getNumLinks(), 1);
}

TEST_F(FullDisk, TheAppStartsAndKeepsItsOtherFiles) {
  run("include steps/register.txt\ninclude steps/wizard.txt");
  whileFull("restart\nexpect \"Bakery\"");
  whileFull([&] {
    frame().loop.dispatch([&] {
      frame().translations.setLanguage(Language::German);
      frame().tutorial.setOn(true);
      account().userData.scheduleHelpReminder();
      account().APPSLIST.setReminders();
      account().APPSLIST.synchronise(account(), {});
    });
  });
  // What was kept has been written once there was room.
  run("restart\nexpect \"Bakery\"");
  EXPECT_EQ(frame().translations.lg(), Language::German);
  EXPECT_TRUE(frame().tutorial.isOn());
}

}  // namespace
}  // namespace zelvo
