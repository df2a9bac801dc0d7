// Kills a process at random moments while it saves. Every file must then be the old one or the new one.
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/data_table.h"
#include "base/json.h"
#include "base/zip.h"
#include "desktop/launch/installation.h"
#include "document/manifest.h"
#include "engine/background_files.h"
#include "faults/stored_files.h"
#include "support/wire_client.h"

namespace zelvo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int saveCount = 1000;
constexpr int backendSaveCount = 100;

/// Long enough for a write to be caught half-way, and different all through for each version.
std::string fillingOf(int version) {
  return std::string(20'000 + version % 7 * 1'000, static_cast<char>('a' + version % 26));
}

Json recordOf(int version) {
  return {{"version", version}, {"filling", fillingOf(version)}};
}

/// Nothing unless the record is whole.
std::optional<int> versionOf(const std::optional<Json>& record) {
  const int version = static_cast<int>(integerAt(record.value_or(Json()), "version").value_or(0));
  return record && stringAt(*record, "filling") == fillingOf(version) ? std::optional(version) : std::nullopt;
}

/// A child keeps, for good, every lock that another thread holds at the fork: the sanitizer's allocator's
/// among them. The toolkit that the tests share lists the fonts on a thread of its own as they start, so a
/// fork waits until this thread is the only one.
void awaitOnlyThisThread() {
  const auto threadCount = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
  };
  for (const auto deadline = Clock::now() + std::chrono::minutes(1); threadCount() > 1;) {
    if (Clock::now() > deadline) throw std::runtime_error("other threads still run");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class KilledSaves : public testing::Test {
 protected:
  /// Runs `work` in a process of its own, and kills that within about two saves of the first one that it
  /// reports. Answers the last version that it reported.
  int runAndKill(const std::function<void(const std::function<void(int version)>& report)>& work) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    awaitOnlyThisThread();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
      // An exception mustn't lead the child back into the tests.
      [&]() noexcept {
        work([&](int version) { std::ignore = ::write(channel[1], &version, sizeof version); });
      }();
      ::_exit(1);
    }
    ::close(channel[1]);
    int version = -1;
    const auto nextReport = [&] { return ::read(channel[0], &version, sizeof version) == sizeof version; };
    nextReport();
    const auto start = Clock::now();
    nextReport();
    std::this_thread::sleep_for((Clock::now() - start) * std::uniform_real_distribution(0.0, 2.0)(random_));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";
    while (nextReport()) continue;
    ::close(channel[0]);
    ++kills;
    return version;
  }

  ScratchFolder data;
  int kills = 0;

 private:
  std::mt19937 random_{1};
};

/// One of the ways in which the app stores something. Every stored file is written in one of them.
struct Store {
  std::function<bool(const Json&)> save;
  std::function<std::optional<Json>()> load;
};

std::vector<Store> storesIn(const Folders& folders) {
  const auto table = [](const DataTable& file) {
    return Store{[file](const Json& record) { return static_cast<bool>(file.saveNow(record)); },
                 [file] { return file.load(); }};
  };
  const Path document = folders.documents / "App-1" / Manifest::fileName;
  const Path crop = folders.temporary / "crop.jpg", picture = folders.documents / "App-1/picture.jpg";
  return {table(DataTable(folders.documents / "appslist.txt")),
          table(DataTable(folders.documents / "userdata.txt", DataTable::Form::Scrambled)),
          {[=](const Json& record) { return static_cast<bool>(Manifest(record).save(document)); },
           [=] { return DataTable(document).load(); }},
          {[=](const Json& record) {
             return writeFile(crop, toJsonText(record)) &&
                    copyFile(crop, picture, Overwrite::Yes) == CopyResult::Copied;
           },
           [=] { return parseJson(readFile(picture).value_or("")); }}};
}

TEST_F(KilledSaves, LeaveThePhonesFilesOldOrNewAndNoDraftsAfterTheNextStart) {
  const auto stores = storesIn(Folders::inside(data.path()));
  const int kinds = static_cast<int>(stores.size());
  // The versions go round the stores, so each is held by one of them.
  int saved = -1;
  while (++saved < kinds) ASSERT_TRUE(stores[saved].save(recordOf(saved)));

  for (--saved; saved < saveCount;) {
    saved = runAndKill([&](const auto& report) {
      for (int version = saved + 1; stores[version % kinds].save(recordOf(version)); ++version) {
        report(version);
      }
    });
    for (int version = saved; version > saved - kinds; --version) {
      const auto found = versionOf(stores[version % kinds].load());
      const bool wasBeingReplaced = version + kinds == saved + 1;
      ASSERT_TRUE(found == version || (wasBeingReplaced && found == saved + 1)) << "version " << version;
    }
  }
  fmt::print("{} kills in {} saves left {} drafts\n", kills, saved, draftsIn(data.path()).size());

  ASSERT_TRUE(writeFile(data / "server/pictures/p.jpg.draft-Ab12Cd", ""));
  Installation installation({.dataFolder = data.path(), .user = DesktopPlatform::User::Script});
  ASSERT_EQ(installation.open(), std::nullopt);
  EXPECT_EQ(draftsIn(data.path()), std::vector<Path>());
}

TEST_F(KilledSaves, LeaveEveryFileThatTheBackgroundWriterWasGivenWholeAndNoOlderThanItsLastSync) {
  const Folders folders = Folders::inside(data.path());
  const std::vector<std::pair<Path, DataTable::Form>> files = {
      {folders.documents / "appslist.txt", DataTable::Form::Plain},
      {folders.documents / "userdata.txt", DataTable::Form::Scrambled},
      {folders.documents / "App-1" / Manifest::fileName, DataTable::Form::Plain}};
  const int kinds = static_cast<int>(files.size());
  // Each version goes to the file of its remainder. The child hands a round of them to the writer, which
  // drops those that newer ones overtake, and reports the last version of each round that it has synced.
  int synced = -1;
  for (int round = 0; round < saveCount / kinds;) {
    synced = runAndKill([&](const auto& report) {
      Loop loop(Loop::Clock::Virtual);
      BackgroundFiles writer(loop);
      std::vector<DataTable> tables;
      tables.reserve(files.size());
      for (const auto& [file, form] : files) tables.emplace_back(file, form, writer);
      for (int version = synced + 1;; ++version) {
        tables[version % kinds].save(recordOf(version));
        if (version % kinds != kinds - 1) continue;
        writer.finish();
        report(version);
      }
    });
    round = (synced + 1) / kinds;
    for (int kind = 0; kind < kinds; ++kind) {
      const auto found = versionOf(DataTable(files[kind].first, files[kind].second).load());
      ASSERT_TRUE(found) << files[kind].first << " isn't whole";
      const int lastSynced = synced - (kinds - 1) + kind;
      EXPECT_EQ(*found % kinds, kind);
      EXPECT_TRUE(*found == lastSynced || *found == lastSynced + kinds) << "version " << *found;
    }
    if (HasFailure()) return;
  }
  fmt::print("{} kills in {} background saves\n", kills, synced);
}

TEST_F(KilledSaves, LeaveTheBackendWithEveryDocumentThatItHasAcknowledged) {
  const server::BackendOptions options{.dataFolder = data.path(),
                                       .passwordCost = server::PasswordCost::Cheap};
  test::Pairs owner;
  // No backend runs here while a process is forked, since its threads wouldn't come along.
  const auto withBackend = [&](const auto& use) {
    server::LocalBackend backend;
    if (const auto fault = backend.start(options)) throw std::runtime_error(*fault);
    test::WireClient client(backend.url());
    use(client);
  };
  withBackend([&](test::WireClient& client) {
    client.registerUser();
    owner = {{"UserGuid", client.userGuid()},
             {"DeviceToken", client.deviceToken()},
             {"UserAppGuid", client.createApp()}};
  });
  const auto upload = [&](const test::WireClient& client, int version) {
    const auto archive = zip::compress({{Manifest::fileName, toJsonText(recordOf(version))}});
    return client.upload("SetAppManifestZip", owner, "Zip", archive.value()).at("result") == true;
  };

  for (int saved = 0; saved < backendSaveCount;) {
    saved = runAndKill([&](const auto& report) {
      withBackend([&](const test::WireClient& client) {
        for (int version = saved + 1; upload(client, version); ++version) report(version);
      });
    });
    withBackend([&](const test::WireClient& client) {
      const std::string archive = test::fetch(client.call("GetAppInfo", owner).at("AppManifestURL")).body;
      const auto found = versionOf(parseJson(zip::extractEntry(archive, Manifest::fileName).value_or("")));
      EXPECT_TRUE(found == saved || found == saved + 1) << "version " << saved;
    });
    if (HasFailure()) return;
  }
  fmt::print("{} kills in {} saves\n", kills, backendSaveCount);
}

}  // namespace
}  // namespace zelvo
