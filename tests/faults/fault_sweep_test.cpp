// Each way in which the phone stores something, with its n-th call of the system failing, for n = 1, 2, ...
// until one runs without reaching n: each failure must be told in one alert, in the words of its kind, and
// leave every stored file old or new. What was made must then reach the disk with no help: once the fault
// lifts, the app alone writes it (when it resumes, on its timer, or as it closes), and after a restart the
// files hold it.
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

/// What the app does of itself once the fault has lifted, taken in turn: each writes what it kept.
constexpr const char* recoveries[] = {"resume", "wait 61000", ""};

/// One way of storing something. `attempt` makes the n-th change and stores it, and `expectStored` looks
/// for the n-th change in the files. What a failed attempt made the app keeps and writes by itself, unless
/// the user must do it again, as `retry` does. A file that a failed attempt leaves must be as it was before
/// or after that, or else whole with the n-th change, as `isNew` tells.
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
      // A failure that passes by itself is mended at the next write, which may come at once.
      int savedAgain = 0;
      EXPECT_EQ(alerts(savedAgain), 1) << "once for each attempt";
      const auto failed = storedFiles();

      faults.lift();
      if (operation.retry) {
        // And the app writes whatever else it kept by the way.
        operation.retry();
        run("resume");
        EXPECT_EQ(alerts(savedAgain), 0);
        EXPECT_LE(savedAgain, 1);
      } else {
        recoverAlone(n, savedAgain);
      }
      operation.expectStored(n);
      expectOldOrNew(before, failed, storedFiles(),
                     [&](const std::string& bytes) { return operation.isNew(bytes, n); });
      // One call's failures are enough to see.
      if (failures() != failuresBefore) return 0;
    }
  }

  /// Lets the app write what it kept, in one of its ways, and restarts it. A failure that was told is
  /// followed by one alert that all is saved, unless the app closes first.
  void recoverAlone(int n, int& savedAgain) {
    const char* recovery = recoveries[n % std::size(recoveries)];
    SCOPED_TRACE(*recovery ? recovery : "closing");
    if (*recovery) {
      run(recovery);
      EXPECT_EQ(alerts(savedAgain), 0);
      EXPECT_EQ(savedAgain, 1);
    }
    run("restart");
    EXPECT_EQ(alerts(savedAgain), 0);
    EXPECT_LE(savedAgain, 1);
  }

  /// Taps every alert away, and answers how many there were but those that say that all is saved again,
  /// which `savedAgain` counts.
  int alerts(int& savedAgain) {
    int count = 0;
    for (driver().settle(); driver().sees("#alert_1"); driver().settle()) {
      ++(driver().sees("Saved") ? savedAgain : count);
      run("tap #alert_1");
    }
    return count;
  }
  int alerts() {
    int savedAgain = 0;
    const int count = alerts(savedAgain);
    EXPECT_EQ(savedAgain, 0) << "only after a failure";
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
      // A restart leaves the document closed.
      .prepare = [&] { onLoop([&] { apps().appSelected(app().getUserAppGuid()); }); },
      .attempt =
          [&](int n) {
            onLoop([&] { document().getManifest().setAppColor(Color::rgb255(n, 2 * n, 3 * n)); });
            saveDocument();
          },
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
                           .expectStored =
                               [&](int n) {
                                 const auto stored =
                                     DataTable(documents / "appslist.txt", DataTable::Form::Plain,
                                               ImmediateFiles::instance(), DataTable::Holds::Array)
                                         .load()
                                         .value();
                                 EXPECT_EQ(stored.at(0).at("AppName"), fmt::format("Bakery {}", n));
                               }};
  const auto accountIn = [&](const std::string& bytes) {
    const ScratchFolder folder;
    EXPECT_TRUE(writeFile(folder / "userdata.txt", bytes));
    return DataTable(folder / "userdata.txt", DataTable::Form::Scrambled).load().value_or(Json());
  };
  const Operation accountRecord{
      .attempt = [&](int n) { onLoop([&] { account().userData.setAskAgainIn(n); }); },
      .expectStored =
          [&](int n) {
            EXPECT_EQ(accountIn(readFile(documents / "userdata.txt").value()).at("ask_again_in"), n);
          },
      // The next start writes the record again, with what it learns of the backend.
      .isNew = [&](const std::string& bytes,
                   int n) { return memberAt(accountIn(bytes), "ask_again_in") == n; }};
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
