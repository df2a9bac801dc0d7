#include "account/document_uploads.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "base/json.h"
#include "document/manifest.h"
#include "engine/engine.h"
#include "frame/frame.h"

namespace zelvo {

void DocumentUploads::upload(const AppId& id, Completion done) {
  const auto running = waiting_.find(id);
  if (running == waiting_.end()) return send(id, {std::move(done)});
  running->second.push_back(std::move(done));
}

void DocumentUploads::send(const AppId& id, std::vector<Completion> callers) {
  const App* app = account_.APPSLIST.getApp(id);
  if (!app) {
    for (const auto& done : callers) callIfSet(done, false);
    return;
  }
  waiting_.try_emplace(id);
  // What goes is what was saved last, once it is on disk.
  account_.frame.engine.files.afterWrites(
      app->getFolder() / Manifest::fileName, account_,
      [this, id, callers = std::move(callers)] { zipAndSend(id, callers); });
}

void DocumentUploads::zipAndSend(const AppId& id, std::vector<Completion> callers) {
  const App* app = account_.APPSLIST.getApp(id);
  if (!app) return finish(id, callers, false);
  const auto answered = [this, id, document = app->loadManifest(),
                         callers = std::move(callers)](const BackendReply& reply) {
    App* uploaded = account_.APPSLIST.getApp(id);
    const bool succeeded = uploaded && reply.succeeded() && uploaded->setUploadInfo(reply.json());
    if (succeeded) {
      uploaded->ledger().noteOnBackend(document);
      account_.APPSLIST.touchApp(id, reply.lastUpdatedUtc());
    } else if (uploaded && !reply.refused()) {
      uploaded->ledger().noteUnanswered(document);
    }
    finish(id, callers, succeeded);
  };
  account_.API.SetAppManifestZip(app->getFolder() / Manifest::fileName, app->requestParams(), account_,
                                 answered);
}

void DocumentUploads::finish(const AppId& id, const std::vector<Completion>& callers, bool succeeded) {
  auto next = std::move(waiting_.extract(id).mapped());
  if (!next.empty()) send(id, std::move(next));
  for (const auto& done : callers) callIfSet(done, succeeded);
}

}  // namespace zelvo
