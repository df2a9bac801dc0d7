/*
 * Runs an account against a server whose replies the test sets beforehand. Replies are kept by
 * path in a map that the server's handler reads under the same mutex, and one stays in force until
 * another replaces it. The helpers that sign in or list apps first store the reply and then make
 * the account send its request; the other way round, the request would meet a 404 or an older
 * reply.
 */
#include "account/scripted_account.h"

#include <fmt/core.h>

namespace zelvo {

void ScriptedBackend::answer(const std::string& path, ScriptedReply reply) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(reply);
}

void ScriptedBackend::accept(const std::string& path, Json members, ScriptedReply::Fault fault) {
  // Set last, so it wins over any "result" among the given members.
  members["result"] = true;
  answer("/function" + path, {.body = members.dump(), .fault = fault});
}

void ScriptedBackend::refuse(const std::string& path, int code) {
  answer("/function" + path, {Json{{"result", false}, {"ErrorCode", code}}.dump()});
}

std::vector<ReceivedRequest> ScriptedBackend::requestsTo(const std::string& path) const {
  auto requests = server.requests();
  std::erase_if(requests, [&](const ReceivedRequest& request) { return !request.path().ends_with(path); });
  return requests;
}

Settings ScriptedBackend::pointingHere(Settings settings) const {
  // `useBackend` returns nothing when it accepts the address, and the server must already be
  // running to have one.
  EXPECT_EQ(settings.useBackend(server.url()), std::nullopt);
  return settings;
}

ScriptedAccount::ScriptedAccount(const SystemInfo& device, Settings settings, OutsideLoader* loader)
    : AccountRig(device, pointingHere(std::move(settings)), loader) {}

void ScriptedAccount::signIn() {
  accept("/UserRegistration", {{"UserGuid", "U-1"}, {"DeviceToken", "T1"}, {"UserEmail", email}});
  registerUser();
}

Json ScriptedAccount::entry(const std::string& id, int date) {
  const std::string path = fmt::format("/{}/manifest.json", id);
  // The description joins both values, so entry("a", 20) serves "a20" and a test can tell which
  // version of a document is on disk.
  answer(path, {Json{{"description", id + std::to_string(date)}}.dump()});
  return {{"UserAppGuid", id},
          {"AppName", id},
          {"LastUpdatedUTC", date},
          {"AppManifestURL", server.url() + path}};
}

void ScriptedAccount::list(const std::vector<Json>& entries) {
  accept("/GetAppsForUser", {{"HasApps", !entries.empty()}, {"UserApps", entries}});
  synchronise();
}

void ScriptedAccount::haveTwoApps() {
  signIn();
  list({entry("a", 20), entry("b", 10)});
  apps.appSelected("a");
}

// The date 99 is later than the 20 and 10 of the two standard apps, so an accepted upload is newer
// than what was listed.
void ScriptedAccount::acceptUploads(ScriptedReply::Fault fault) {
  accept("/SetAppManifestZip",
         {{"AppManifestUrl", "http://host/new.zip"},
          {"AppPreviewURL", "http://host/look"},
          {"LastUpdatedUTC", 99}},
         fault);
}

std::vector<AppId> ScriptedAccount::ids() const {
  std::vector<AppId> all;
  for (const App* app : apps.apps()) all.push_back(app->getUserAppGuid());
  return all;
}

std::string ScriptedAccount::description(const AppId& id) const {
  const auto manifest = Manifest::load(frame.folders.documents / ("App-" + id) / Manifest::fileName);
  // A document that can't be loaded gives a fixed text, so a test can compare for its absence too.
  return manifest ? manifest->getAttribute(Manifest::Attribute::Description).text() : "no document";
}

void ScriptedAccount::awaitRequests(const std::string& path, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (requestsTo(path).size() < count) {
    if (std::chrono::steady_clock::now() > deadline) throw DriverError("no request to " + path);
    // Both the driver's events and the loop have to be turned here, or the request waited for
    // might never leave. The deadline runs on the real clock.
    driver.remote().processEvents(2ms);
    loop.advance(0ms);
  }
}

}  // namespace zelvo
