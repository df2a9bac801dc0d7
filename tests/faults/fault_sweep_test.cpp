// Each way in which the phone stores something, with its n-th call of the system failing, for n = 1, 2, ...
// until one runs without reaching n: each failure must be told in one alert, in the words of its kind, leave
// every stored file old or new, and keep what was made, so that it is stored once there is room.
#include <cerrno>
#include <cstdio>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/data_table.h"
#include "base/json.h"
#include "document/manifest.h"
#include "document/manifest_controller.h"
#include "engine/bitmap.h"
#include "engine/platform.h"
#include "faults/stored_files.h"
#include "frame/frame.h"
#include "support/app_rig.h"
#include "support/file_faults.h"

namespace zelvo {
namespace {

struct Fault {
  int error;
  FileFaults::Lasting lasting;
  /// Of the alert that tells it; none for a fault that the file layer must get over alone.
  const char* title;
};

/// A full disk stays full; an error of the device may be over at the next call.
constexpr Fault storageFull{ENOSPC, FileFaults::Lasting::FromThenOn, "Storage full"};
constexpr Fault quotaReached{EDQUOT, FileFaults::Lasting::FromThenOn, "Storage full"};
constexpr Fault deviceError{EIO, FileFaults::Lasting::Once, "Not saved"};
constexpr Fault failingDevice{EIO, FileFaults::Lasting::FromThenOn, "Not saved"};
constexpr Fault shortWrites{FileFaults::shortWrite, FileFaults::Lasting::FromThenOn, nullptr};

/// One way of storing something. `attempt` makes the n-th change and stores it; `retry` stores again what
/// is kept, and `expectStored` looks for the n-th change in the files. A file that a failed attempt leaves
/// must be as it was before or after the retry, or else whole with the n-th change, as `isNew` tells.
struct Operation {
  std::function<void()> prepare = [] {};
  std::function<void(int n)> attempt;
  std::function<void()> retry;
  std::function<void(int n)> expectStored;
  std::function<bool(const std::string& bytes, int n)> isNew = [](const std::string&, int) { return false; };
};

class FaultSweep : public AppRig {
 protected:
  Path dataFolder() { return runner.installation().dataFolder(); }
  /// The phone's files, and none of the backend's, whose store lives elsewhere in real use.
  std::vector<Path> phoneFolders() {
    return {frame().folders.documents, frame().folders.temporary, dataFolder() / "notifications.json"};
  }

  /// Answers how many calls of the system a whole run makes: its points of failure, each of them tried.
  int sweep(const Operation& operation, const Fault& fault) {
    const auto failures = [] {
      return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "call " << n << " fails with error " << fault.error);
      operation.prepare();
      const auto before = storedFiles();
      FileFaults faults(phoneFolders(), n, fault.error, fault.lasting);
      operation.attempt(n);
      driver().settle();
      // Past the last call, or after one whose failure costs nothing (a short write, a removal of what is no
      // longer needed), nothing is told and the work is stored.
      const bool told = fault.title && driver().sees(fault.title);
      if (faults.calls() < n || !told) {
        EXPECT_EQ(alerts(), 0);
        operation.expectStored(n);
        if (faults.calls() < n) return faults.calls();
        if (failures() != failuresBefore) return 0;
        continue;
      }
      EXPECT_TRUE(told);
      EXPECT_EQ(alerts(), 1) << "once for each attempt";
      const auto failed = storedFiles();

      faults.lift();
      operation.retry();
      driver().settle();
      EXPECT_EQ(alerts(), 0);
      operation.expectStored(n);
      expectOldOrNew(before, failed, storedFiles(),
                     [&](const std::string& bytes) { return operation.isNew(bytes, n); });
      // One call's failures are enough to see.
      if (failures() != failuresBefore) return 0;
    }
  }

  /// Taps every alert away.
  int alerts() {
    int count = 0;
    for (; driver().sees("#alert_1"); ++count) {
      run("tap #alert_1");
      driver().settle();
    }
    return count;
  }

  App& app() { return *apps().apps().at(0); }

 private:
  /// What a killed or failed write leaves is removed at the next start, so it isn't a stored file.
  std::map<Path, std::string> storedFiles() {
    auto files = filesIn(dataFolder());
    std::erase_if(files, [](const auto& file) {
      const std::string name = file.first.string();
      return name.find(".draft-") != std::string::npos || name.starts_with("server/");
    });
    return files;
  }

  static void expectOldOrNew(const std::map<Path, std::string>& old,
                             const std::map<Path, std::string>& during,
                             const std::map<Path, std::string>& now,
                             const std::function<bool(const std::string&)>& isNew) {
    std::set<Path> names;
    for (const auto* files : {&old, &during, &now}) {
      for (const auto& [name, bytes] : *files) names.insert(name);
    }
    const auto versionIn = [](const std::map<Path, std::string>& files, const Path& name) {
      const auto found = files.find(name);
      return found == files.end() ? std::optional<std::string>() : found->second;
    };
    for (const Path& name : names) {
      const auto version = versionIn(during, name);
      EXPECT_TRUE(version == versionIn(old, name) || version == versionIn(now, name) ||
                  (version && isNew(*version)))
          << name;
    }
  }
};

TEST_F(FaultSweep, EveryStoreOfTheAccountAndItsAppsTellsAFailureAndKeepsItsWork) {
  run("include steps/register.txt\ninclude steps/wizard.txt");
  driver().settle();
  const Path documents = frame().folders.documents;
  const auto onLoop = [this](const Callback& work) { frame().loop.dispatch(work); };

  const Operation saving{
      .attempt =
          [&](int n) {
            onLoop([&] { document().getManifest().setAppColor(Color::rgb255(n, 2 * n, 3 * n)); });
            saveDocument();
          },
      .retry = [&] { EXPECT_TRUE(saveDocument()); },
      .expectStored =
          [&](int n) {
            EXPECT_EQ(Manifest(app().loadManifest()).appColor(), Color::rgb255(n, 2 * n, 3 * n));
          }};
  const Operation appsList{.attempt =
                               [&](int n) {
                                 onLoop([&] {
                                   app().setAppName(fmt::format("Bakery {}", n));
                                   apps().save();
                                 });
                               },
                           .retry = [&] { onLoop([&] { apps().save(); }); },
                           .expectStored =
                               [&](int n) {
                                 const auto stored = DataTable(documents / "appslist.txt").load().value();
                                 EXPECT_EQ(stored.at(0).at("AppName"), fmt::format("Bakery {}", n));
                               }};
  const Operation accountRecord{
      .attempt = [&](int n) { onLoop([&] { account().userData.setAskAgainIn(n); }); },
      .retry = [&] { onLoop([&] { account().userData.save(); }); },
      .expectStored =
          [&](int n) {
            const auto stored =
                DataTable(documents / "userdata.txt", DataTable::Form::Scrambled).load().value();
            EXPECT_EQ(stored.at("ask_again_in"), n);
          }};
  const auto schedule = [&](const std::string& text) {
    std::string id;
    onLoop([&] { id = frame().platform.scheduleNotification(std::chrono::hours(100), {.text = text}); });
    return id;
  };
  const auto holdsReminder = [](const std::string& bytes, int n) {
    return parseJson(bytes) && bytes.find(fmt::format("\"Reminder {}\"", n)) != std::string::npos;
  };
  const Operation notifications{
      .attempt = [&](int n) { schedule(fmt::format("Reminder {}", n)); },
      // The schedule is written whole at each change.
      .retry = [&] { schedule("Another reminder"); },
      .expectStored =
          [&](int n) {
            EXPECT_TRUE(holdsReminder(readFile(dataFolder() / "notifications.json").value(), n));
          },
      .isNew = holdsReminder};

  for (const Fault& fault : {storageFull, quotaReached, deviceError, failingDevice, shortWrites}) {
    for (const auto& [name, operation] : {std::pair{"document", saving},
                                          {"apps list", appsList},
                                          {"account", accountRecord},
                                          {"notifications", notifications}}) {
      SCOPED_TRACE(name);
      const int points = sweep(operation, fault);
      EXPECT_GT(points, 0);
      std::printf("Saving the %s: %d points of failure, each failed with error %d.\n", name, points,
                  fault.error);
    }
  }
}

TEST_F(FaultSweep, ChoosingAndFramingAPictureTellsAFailureAndWorksOnceThereIsRoom) {
  run("include steps/register.txt\ntap #appName\ntype \"Bakery\"\ntap #next\ntap #next\nexpect #select_icon");
  const Operation picture{
      .attempt =
          [&](int) {
            run("photo photos/cup.svg\ntap #select_icon\ntap #choose");
            driver().settle();
            if (driver().sees("#crop_frame")) run("tap #crop_frame");
          },
      .retry = [&] { run("photo photos/cup.svg\ntap #select_icon\ntap #choose\ntap #crop_frame"); },
      .expectStored = [&](int) { run("expect #icon_preview"); }};
  for (const Fault& fault : {storageFull, deviceError, failingDevice}) {
    const int points = sweep(picture, fault);
    EXPECT_GT(points, 0);
    std::printf("Choosing and framing a picture: %d points of failure, each failed with error %d.\n", points,
                fault.error);
  }
}

TEST_F(FaultSweep, SendingTheIconAndBackgroundTellsAFailureAndGoesOnOnceThereIsRoom) {
  run("include steps/register.txt\ntap #appName\ntype \"Bakery\"\ntap #next\ntap #next\nexpect #select_icon");
  const Operation sending{
      .prepare =
          [&] {
            run("photo photos/cup.svg\ntap #select_icon\ntap #choose\ntap #crop_frame\nexpect #icon_preview\n"
                "photo photos/lake.svg\ntap #select_background\ntap #choose\ntap #crop_frame\n"
                "expect #background_preview");
          },
      .attempt = [&](int) { run("tap #next"); },
      // A source picture that can't be kept is downloaded again when it is shown, so the step goes on.
      .retry =
          [&] {
            if (driver().sees("#select_icon")) run("tap #next");
          },
      .expectStored =
          [&](int) {
            run("expect #style_grid\ntap #back\ntap #drawer_icon_&_background_image\nexpect #select_icon");
          },
      // Sending dates the app, its reminders and its pictures anew at each attempt, so a file that a failed
      // one leaves need only be whole: a picture in the temporary folder that the next one replaces, or a
      // record.
      .isNew =
          [](const std::string& bytes, int) {
            const bool isPicture =
                bytes.starts_with("\xff\xd8") && bytes.ends_with("\xff\xd9") && Bitmap::isPicture(bytes);
            return isPicture || parseJson(bytes).has_value();
          }};
  for (const Fault& fault : {storageFull, deviceError, failingDevice}) {
    const int points = sweep(sending, fault);
    EXPECT_GT(points, 0);
    std::printf("Sending the icon and background: %d points of failure, each failed with error %d.\n", points,
                fault.error);
  }
}

}  // namespace
}  // namespace zelvo
