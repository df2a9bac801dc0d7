#include "account/document_download.h"

#include "account/account.h"
#include "base/json.h"
#include "base/zip.h"
#include "document/manifest.h"
#include "engine/http.h"
#include "frame/download.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"

namespace zelvo {
namespace {

Json documentIn(const HttpReply& reply) {
  if (!reply.isSuccess()) return {};
  // The bytes tell an archive more surely than the address does.
  return parseJson(zip::extractEntry(reply.body, Manifest::fileName).value_or(reply.body)).value_or(Json());
}

}  // namespace

void downloadDocument(Account& account, const DocumentDownload& download,
                      std::function<void(const Json*)> done) {
  const auto gear = download.showsGear ? showLoadingGear(account.frame, account) : Weak<LoadingGear>();
  account.frame.http.send(account, {.url = uncachedUrl(download.url)},
                          [gear, done = std::move(done)](const HttpReply& reply) {
                            if (gear) gear->hide();
                            const Json document = documentIn(reply);
                            done(document.is_object() ? &document : nullptr);
                          });
}

}  // namespace zelvo
