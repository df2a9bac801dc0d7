// Uploads the apps' documents, one request at a time for each app. Requests that overlapped could arrive in
// either order, and leave the backend with the older document.
#pragma once

#include <map>
#include <vector>

#include "account/app.h"

namespace zelvo {

class DocumentUploads {
 public:
  explicit DocumentUploads(Account& account) : account_(account) {}

  /// Sends the saved document, now or as soon as the app's running upload has ended.
  void upload(const AppId& id, Completion done);

 private:
  void send(const AppId& id, std::vector<Completion> callers);
  void digestAndSend(const AppId& id, std::vector<Completion> callers);
  /// Sends the saved document, whose digest this is, unless a newer save has come since it was made.
  void zipAndSend(const AppId& id, DocumentLedger::Digest digest, std::vector<Completion> callers);
  /// Sends the next upload of the app, if one waits, and then tells these callers.
  void finish(const AppId& id, const std::vector<Completion>& callers, bool succeeded);

  Account& account_;
  /// For each app with an upload under way, the callers who will share the next one.
  std::map<AppId, std::vector<Completion>> waiting_;
};

}  // namespace zelvo
