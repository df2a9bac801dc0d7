#include "account/document_uploads.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "base/json.h"
#include "document/manifest.h"
#include "document/manifest_controller.h"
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
  account_.frame.engine.storage.afterWrites(
      app->getFolder() / Manifest::fileName, account_,
      [this, id, callers = std::move(callers)] { digestAndSend(id, callers); });
}

void DocumentUploads::digestAndSend(const AppId& id, std::vector<Completion> callers) {
  const App* app = account_.APPSLIST.getApp(id);
  if (!app) return finish(id, callers, false);
  const Path file = app->getFolder() / Manifest::fileName;
  FileService& files = account_.frame.engine.storage;
  // A save that has come since goes first, so that the ledger notes the very document that is sent.
  if (files.isWriting(file)) {
    return files.afterWrites(file, account_,
                             [this, id, callers = std::move(callers)] { digestAndSend(id, callers); });
  }
  // The editor's own document is still in memory; any other is read back. The digest of a large document
  // takes longer than a frame, so it is made where the files are written, and the document freed there.
  std::shared_ptr<const Json> document = account_.manifestController.savedDocument(file);
  if (!document) document = std::make_shared<const Json>(app->loadManifest());
  auto digest = std::make_shared<DocumentLedger::Digest>();
  files.process([document = std::move(document), digest] { *digest = DocumentLedger::digestOf(*document); },
                account_,
                [this, id, digest, callers = std::move(callers)] { zipAndSend(id, *digest, callers); });
}

void DocumentUploads::zipAndSend(const AppId& id, DocumentLedger::Digest digest,
                                 std::vector<Completion> callers) {
  const App* app = account_.APPSLIST.getApp(id);
  if (!app) return finish(id, callers, false);
  const Path file = app->getFolder() / Manifest::fileName;
  // A save that came while the digest was made is not what it describes.
  if (account_.frame.engine.storage.isWriting(file)) return digestAndSend(id, std::move(callers));
  const auto answered = [this, id, digest = std::move(digest),
                         callers = std::move(callers)](const BackendReply& reply) {
    App* uploaded = account_.APPSLIST.getApp(id);
    const bool succeeded = uploaded && reply.succeeded() && uploaded->setUploadInfo(reply.json());
    if (succeeded) {
      uploaded->ledger().noteOnBackend(digest);
      account_.APPSLIST.touchApp(id, reply.lastUpdatedUtc());
    } else if (uploaded && !reply.refused()) {
      uploaded->ledger().noteUnanswered(digest);
    }
    finish(id, callers, succeeded);
  };
  account_.API.SetAppManifestZip(file, app->requestParams(), account_, answered);
}

void DocumentUploads::finish(const AppId& id, const std::vector<Completion>& callers, bool succeeded) {
  auto next = std::move(waiting_.extract(id).mapped());
  if (!next.empty()) send(id, std::move(next));
  for (const auto& done : callers) callIfSet(done, succeeded);
}

}  // namespace zelvo
