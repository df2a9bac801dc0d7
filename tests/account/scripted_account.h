// An account whose backend says whatever the test tells it to. An address that has no answer gives a 404.
#pragma once

#include <map>
#include <mutex>

#include "base/json.h"
#include "support/account_rig.h"
#include "support/scripted_server.h"

namespace zelvo {

using test::ReceivedRequest;
using test::ScriptedReply;

/// A base of the fixture, so that it is there before the frame and after it.
class ScriptedBackend {
 protected:
  void answer(const std::string& path, ScriptedReply reply);
  /// The operation of that path succeeds, with these members.
  void accept(const std::string& path, Json members = Json::object(), ScriptedReply::Fault fault = {});
  void refuse(const std::string& path, int code);
  /// Those whose path ends so.
  std::vector<ReceivedRequest> requestsTo(const std::string& path) const;
  Settings pointingHere(Settings settings) const;

 private:
  std::mutex mutex_;
  std::map<std::string, ScriptedReply> answers_;

 protected:
  test::ScriptedServer server{[this](const ReceivedRequest& request) {
    const std::lock_guard lock(mutex_);
    const auto found = answers_.find(request.path());
    return found == answers_.end() ? ScriptedReply{.status = 404} : found->second;
  }};
};

class ScriptedAccount : protected ScriptedBackend, public AccountRig {
 protected:
  static constexpr auto stalled = ScriptedReply::Fault::Stall;

  explicit ScriptedAccount(const SystemInfo& device = deviceProfile("android"), Settings settings = {},
                           OutsideLoader* loader = nullptr);

  /// As the user "U-1" with the token "T1".
  void signIn();
  /// An entry of the backend's list. Its document is served, and has `id` and `date` as its description.
  Json entry(const std::string& id, int date);
  /// Synchronises with a backend that lists these.
  void list(const std::vector<Json>& entries);
  /// Signs in, and has the apps "a", which is the newer and is selected, and "b".
  void haveTwoApps();
  void acceptUploads(ScriptedReply::Fault fault = {});

  std::vector<AppId> ids() const;
  /// Of the app's document on disk.
  std::string description(const AppId& id) const;
  /// The driver would wait for a stalled request to end.
  void awaitRequests(const std::string& path, std::size_t count);
  void dismissAlert() { driver.tap(frame.trans("ok")); }

  const std::string appKey = "AppGuid=5B0E7C14%2d3A62%2d4D9F%2d8C21%2d6F4A90D3E7B5";
  const std::string credentials = "UserGuid=U%2d1&DeviceToken=T1";
};

}  // namespace zelvo
