#include "account/document_uploads.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "base/json.h"
#include "document/manifest.h"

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

    auto next = std::move(waiting_.extract(id).mapped());
    if (!next.empty()) send(id, std::move(next));
    for (const auto& done : callers) callIfSet(done, succeeded);
  };
  account_.API.SetAppManifestZip(app->getFolder() / Manifest::fileName, app->requestParams(), account_,
                                 answered);
}

}  // namespace zelvo
