// The backend's operations that write, with the n-th call of the system on its store failing, for n = 1, 2,
// ... until one runs without reaching n: each is refused, the store keeps the old state or takes the new one
// whole, reads are still served, and once there is room the same request is granted.
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <fmt/core.h>

#include "base/zip.h"
#include "server/backend_fixture.h"
#include "support/file_faults.h"

namespace zelvo::server {
namespace {

struct Fault {
  int error;
  FileFaults::Lasting lasting;
};

/// One request that writes. Each is sent with a version of its own, and `holds` tells whether the store
/// holds what the request of that version left (0 for none), and nothing of the one refused since.
struct Operation {
  std::function<void(int version)> prepare = [](int) {};
  std::function<Json(int version)> attempt;
  std::function<void(int version, int refused)> holds;
  /// The version last granted.
  int granted = 0;
};

Json document(int version) {
  return {{"icon_name", fmt::format("Version {}", version)}};
}

class FullStore : public BackendTest, public testing::WithParamInterface<Fault> {
 protected:
  FullStore() {
    // The views that the checks count are written only at the end, so that every call on the store's files
    // is the request's own.
    options.viewWritingInterval = std::chrono::hours(1);
    restart();
  }

  /// Answers the points of failure of a granted request, each of which has been tried.
  int sweep(Operation& operation) {
    const Fault fault = GetParam();
    const auto failures = [] {
      return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "call " << n << " fails with error " << fault.error);
      const int version = ++versions_;
      operation.prepare(version);
      const auto before = pictures();
      FileFaults faults({options.dataFolder}, n, fault.error, fault.lasting);
      const Json reply = operation.attempt(version);
      // Past the last call, or with no write left to cut short, the request is granted.
      if (faults.calls() < n || faults.failures() == 0) {
        faults.lift();
        EXPECT_THAT(reply, isGranted());
        operation.granted = version;
        operation.holds(version, 0);
        if (faults.calls() < n) return faults.calls();
        continue;
      }
      EXPECT_THAT(reply, isRefused(ErrorCode::ServerFault));
      EXPECT_THAT(maker.call("GetAppsForUser"), isGranted()) << "reads go on";
      EXPECT_THAT(onApp("GetAppInfo"), isGranted()) << "reads go on";
      const auto failed = pictures();

      faults.lift();
      operation.holds(operation.granted, version);
      EXPECT_THAT(operation.attempt(version), isGranted());
      operation.granted = version;
      operation.holds(version, 0);
      const auto after = pictures();
      for (const auto& [name, bytes] : failed) {
        const bool isOld = before.contains(name) && before.at(name) == bytes;
        EXPECT_TRUE(isOld || (after.contains(name) && after.at(name) == bytes)) << name;
      }
      // One call's failures are enough to see.
      if (failures() != failuresBefore) return 0;
    }
  }

  /// The stored pictures. The database is looked at through the operations.
  std::map<Path, std::string> pictures() const {
    std::map<Path, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder, error)) {
      const std::string name = entry.path().filename();
      const bool isPicture = name.ends_with(".jpg") || name.ends_with(".png");
      if (entry.is_regular_file() && isPicture) files[entry.path()] = readFile(entry.path()).value_or("");
    }
    return files;
  }

  std::string storedDocument() const {
    const auto url = onApp("GetAppInfo")["AppManifestURL"];
    return url.is_string() ? zip::extractEntry(fetch(url).body, "manifest.json").value_or("") : "";
  }

 private:
  int versions_ = 0;
};

TEST_P(FullStore, RegisteringUploadingAndPublishingAreRefusedWholeAndGrantedOnceThereIsRoom) {
  const auto addressOf = [](int version) { return fmt::format("maker{}@example.org", version); };
  const auto logIn = [&](int version) {
    return WireClient(backend.url())
        .call("UserDeviceLogin", {{"UserName", addressOf(version)}, {"UserPassword", "secret-1"}});
  };
  Operation registration{
      .attempt =
          [&](int version) {
            return WireClient(backend.url())
                .call("UserRegistration",
                      {{"UserEmail", addressOf(version)}, {"UserPassword", "secret-1"}, {"langid", "en"}});
          },
      .holds =
          [&](int version, int refused) {
            if (version > 0) {
              EXPECT_THAT(logIn(version), isGranted());
            }
            if (refused > 0) {
              EXPECT_THAT(logIn(refused), isRefused(ErrorCode::UnknownAddress));
            }
          }};
  Operation upload{
      .attempt =
          [&](int version) {
            return uploadToApp("SetAppManifestZip", "Zip",
                               zip::compress({{"manifest.json", toJsonText(document(version))}}).value());
          },
      .holds = [&](int version,
                   int) { EXPECT_EQ(storedDocument(), version > 0 ? toJsonText(document(version)) : ""); }};
  std::string photoUrl;
  Operation picture{.attempt =
                        [&](int version) {
                          Json reply = uploadToApp("ImageUpload", "Image", pictureFile(100 + version, 100),
                                                   {{"FileName", "photo.jpg"}, {"FileType", "jpg"}});
                          if (reply["result"] == true) photoUrl = reply["ImageURL"];
                          return reply;
                        },
                    .holds =
                        [&](int version, int) {
                          if (version == 0) return;
                          const std::string photo = fetch(photoUrl).body;
                          EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(photo)).width(),
                                    100 + version);
                        }};
  Operation publishing{.prepare = [&](int version) { maker.uploadDocument(app, document(version)); },
                       .attempt = [&](int) { return onApp("publishapplication"); },
                       .holds =
                           [&](int version, int) {
                             const std::string page = onApp("GetAppInfo")["AppURL"];
                             if (version == 0) {
                               EXPECT_EQ(fetch(page).status, 404);
                             } else {
                               EXPECT_EQ(dataOfPage(page)["document"], document(version));
                             }
                           }};

  for (auto& [name, operation] : {std::pair<const char*, Operation&>{"registration", registration},
                                  {"document upload", upload},
                                  {"picture upload", picture},
                                  {"publishing", publishing}}) {
    SCOPED_TRACE(name);
    const int points = sweep(operation);
    EXPECT_GT(points, 0);
    std::printf("The backend's %s: %d points of failure, each failed with error %d.\n", name, points,
                GetParam().error);
  }
}

class StoreThatCantWrite : public BackendTest {};

/// Whether `holds` comes true within a generous while, for work that a thread of the backend's does alone.
bool comesTrue(const std::function<bool()>& holds) {
  for (int tries = 0; tries < 2000; ++tries) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(StoreThatCantWrite, ServesEveryPageAndReadAndWritesEveryViewOnceThereIsRoom) {
  // Views are written a batch at a time, on a thread of the backend's: here often, so that each fault below
  // meets a batch.
  options.viewWritingInterval = std::chrono::milliseconds(20);
  restart();
  maker.uploadDocument(app, document(1));
  const std::string page = maker.publish(app);
  const auto totalViews = [&] { return integerAt(onApp("GetAppInfo"), "TotalViews"); };
  const std::string statistics = backend.url() + "/userchart?userappguid=" + app;
  int counted = 0;
  for (const auto& [error, lasting] : {std::pair{ENOSPC, FileFaults::Lasting::FromThenOn},
                                       {EIO, FileFaults::Lasting::FromThenOn},
                                       {EIO, FileFaults::Lasting::Once}}) {
    SCOPED_TRACE(testing::Message() << "error " << error);
    fetch(page);
    ASSERT_EQ(totalViews(), ++counted);
    {
      FileFaults faults({options.dataFolder}, 1, error, lasting);
      for (int view = 0; view < 12; ++view) {
        const auto reply = fetch(page, "de");
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_THAT(reply.body, HasSubstr("Version 1"));
      }
      counted += 12;
      EXPECT_TRUE(comesTrue([&] { return faults.failures() > 0; })) << "a batch of views met the fault";
      // What the disk refused is kept to be written, and counted meanwhile.
      EXPECT_EQ(totalViews(), counted);
      EXPECT_EQ(dataOfPage(statistics)["total"], counted);
      EXPECT_THAT(maker.call("GetAppsForUser"), isGranted());
    }
    restart();
    EXPECT_EQ(totalViews(), counted) << "written once there was room";
    {
      FileFaults faults({options.dataFolder}, 1, error, lasting);
      EXPECT_EQ(fetch(page).status, 200) << "after a restart too";
      EXPECT_THAT(maker.call("GetAppsForUser"), isGranted());
    }
    fetch(page);
    counted += 2;
    EXPECT_EQ(totalViews(), counted);
    restart();
    EXPECT_EQ(totalViews(), counted);
  }
}

TEST_F(StoreThatCantWrite, RefusesASignInButKeepsTheDevicesSignedIn) {
  const auto signIn = [&] {
    return WireClient(backend.url())
        .call("UserDeviceLogin", {{"UserName", "maker@example.org"}, {"UserPassword", "secret-1"}});
  };
  {
    FileFaults faults({options.dataFolder}, 1, ENOSPC);
    // A sign-in must store its new device's token, and only a hash of each token is kept.
    EXPECT_THAT(signIn(), isRefused(ErrorCode::ServerFault));
    EXPECT_THAT(maker.call("GetAppsForUser"), isGranted());
    EXPECT_THAT(onApp("GetAppInfo"), isGranted());
  }
  EXPECT_THAT(signIn(), isGranted());
}

TEST_F(StoreThatCantWrite, APageThatFailsSaysSoInTheVisitorsLanguageAndIsLogged) {
  maker.uploadDocument(app, document(1));
  const std::string page = maker.publish(app);
  backend.stop();
  // Every page of the database but its first, which names the tables, is overwritten.
  const Path database = options.dataFolder / "backend.sqlite";
  std::string bytes = readFile(database).value();
  ASSERT_GT(bytes.size(), 8192U);
  std::fill(bytes.begin() + 4096, bytes.end(), '\xa5');
  ASSERT_TRUE(writeFile(database, bytes));
  restart();

  testing::internal::CaptureStderr();
  const auto reply = fetch(page, "de-CH,de;q=0.9");
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reply.status, 500);
  EXPECT_THAT(reply.contentType, HasSubstr("text/html"));
  EXPECT_THAT(reply.body, testing::AllOf(HasSubstr("lang=\"de\""), Not(HasSubstr("Something went wrong"))));
  EXPECT_THAT(logged, testing::AllOf(HasSubstr("/app/"), HasSubstr("malformed")));
  EXPECT_THAT(logged, Not(HasSubstr(page.substr(page.rfind('/')))))
      << "an app's key is as good as a password";
}

INSTANTIATE_TEST_SUITE_P(Faults, FullStore,
                         testing::Values(Fault{ENOSPC, FileFaults::Lasting::FromThenOn},
                                         Fault{EIO, FileFaults::Lasting::Once},
                                         Fault{EIO, FileFaults::Lasting::FromThenOn},
                                         Fault{FileFaults::shortWrite, FileFaults::Lasting::FromThenOn}));

}  // namespace
}  // namespace zelvo::server
