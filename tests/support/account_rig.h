// The fixture of the tests of whatever uses the account: the frame's rig with an Account on it, which talks
// to a real local backend. It starts signed out. A test also fails on an uncaught error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "document/manifest_controller.h"
#include "server/local_backend.h"
#include "support/frame_rig.h"

namespace zelvo {

/// A base of the rig, because the backend's address must be known before the frame is made.
class RigBackend {
 protected:
  /// Starts the backend, unless the settings name another.
  Settings serve(Settings settings);

  ScratchFolder backendFolder;
  server::LocalBackend backend;
};

class AccountRig : protected RigBackend, public FrameRig {
 protected:
  static constexpr const char* email = "ada@example.com";
  static constexpr const char* password = "secret123";

  explicit AccountRig(const SystemInfo& device = deviceProfile("android"), Settings settings = {},
                      OutsideLoader* loader = nullptr);

  /// Runs `start` as an event, waits for the completion that it is handed, and answers what that got:
  /// `EXPECT_TRUE(await([&](auto done) { apps.resetIcon(scope, done); }))`.
  template <class Result = bool, class Start>
  Result await(Start start) {
    const auto results = std::make_shared<std::vector<Result>>();
    loop.dispatch([&] { start([results](Result result) { results->push_back(std::move(result)); }); });
    if (!driver.waitUntil([&] { return !results->empty(); })) throw DriverError("the completion never came");
    driver.settle();
    EXPECT_EQ(results->size(), 1u) << "the completion ran more than once";
    return results->front();
  }

  void registerUser(const std::string& address = email);
  /// Registers an app, and first a user if need be. It is left selected, with a saved and uploaded document
  /// that has its general information and a feed in each of its first `links` slots.
  App& createApp(const std::string& name = "Bakery", int links = 1);
  /// Saves the open document, and answers once the file has been written.
  bool saveDocument();
  /// Puts a feed of that label into a slot of the open document, and saves.
  void addLink(int slot, const std::string& label);
  /// Publishes the selected app.
  void publish();
  void synchronise();

  Account account;
  AppsList& apps = account.APPSLIST;
  ManifestController& document = account.manifestController;
  /// The codes of `errorFired` so far. Each has also opened an alert.
  std::vector<int> errors;
  bool expectsUncaughtErrors = false;
};

/// For a suite that runs on each device: `INSTANTIATE_TEST_SUITE_P(, Suite, everyDevice(), deviceName)`.
class AccountRigOnEachDevice : public AccountRig, public testing::WithParamInterface<std::string> {
 protected:
  AccountRigOnEachDevice() : AccountRig(deviceProfile(GetParam())) {}
};

}  // namespace zelvo
