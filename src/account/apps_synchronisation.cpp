#include "account/apps_synchronisation.h"

#include <algorithm>
#include <optional>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/document_download.h"
#include "account/user_data.h"
#include "base/json.h"
#include "document/manifest.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr int foreignAppType = 7;

bool isNewer(const Json& entry, const App& app) {
  return integerAt(entry, "LastUpdatedUTC") > app.lastUpdatedUtc();
}

}  // namespace

std::optional<Json> listedApps(const BackendReply& reply) {
  const auto hasApps = boolAt(reply.json(), "HasApps");
  if (!reply.succeeded() || !hasApps) return std::nullopt;
  Json entries = Json::array();
  if (!*hasApps) return entries;

  const Json& listed = arrayAt(reply.json(), "UserApps");
  if (listed.empty()) return std::nullopt;
  for (const Json& entry : listed) {
    if (integerAt(entry, "AppTypeId") == foreignAppType) continue;
    if (!App::idOf(entry) || !integerAt(entry, "LastUpdatedUTC")) return std::nullopt;
    entries.push_back(entry);
  }
  return entries;
}

AppsSynchronisation::AppsSynchronisation(Account& account, Callback done)
    : account_(account), list_(account.APPSLIST), done_(std::move(done)) {}

void AppsSynchronisation::start() {
  touchBlocker_ = addTouchBlocker(account_.frame.stage);
  account_.API.send(Operation::GetAppsForUser, account_.userData.getCredentials(), account_,
                    [self = shared_from_this()](const BackendReply& reply) {
                      const auto entries = listedApps(reply);
                      entries ? self->merge(*entries) : self->finish();
                    });
}

Callback AppsSynchronisation::countdown(std::size_t count, Phase next) {
  return [self = shared_from_this(), left = std::make_shared<std::size_t>(count), next] {
    if (--*left == 0) (*self.*next)();
  };
}

void AppsSynchronisation::merge(const Json& entries) {
  removeUnlisted(entries);
  const Callback merged = countdown(entries.size() + 1, &AppsSynchronisation::fetchIcons);
  for (const Json& entry : entries) {
    if (App* app = list_.getApp(*App::idOf(entry))) {
      update(*app, entry, merged);
    } else {
      list_.insert(entry).replaceWith(entry);
      merged();
    }
  }
  merged();
}

void AppsSynchronisation::removeUnlisted(const Json& entries) {
  for (App* app : list_.apps()) {
    // No more are removed than the two lists differ by.
    if (list_.size() <= std::ssize(entries)) return;
    const auto isThisApp = [app](const Json& entry) { return App::idOf(entry) == app->getUserAppGuid(); };
    if (std::none_of(entries.begin(), entries.end(), isThisApp)) list_.remove(*app);
  }
}

void AppsSynchronisation::update(App& app, const Json& entry, Callback done) {
  if (!isNewer(entry, app)) return done();
  const std::string url = stringAt(entry, "AppManifestURL").value_or("");
  if (url.empty()) {
    // The backend has no document, so the one here is the only one.
    app.replaceWith(entry);
    app.deleteIconFiles();
    return done();
  }
  // Until the newer document is here the app stays as it is, and the next synchronisation tries again.
  downloadDocument(account_, {url}, [this, app = Weak(app), entry, done](const Json* document) {
    if (app && document) replace(*app, entry, *document);
    done();
  });
}

void AppsSynchronisation::replace(App& app, const Json& entry, const Json& document) {
  // An upload has ended during the download, which is then the older of the two.
  if (!isNewer(entry, app)) return;
  const DocumentLedger ledger = app.ledger();
  const Json own = app.loadManifest();
  const auto ownDigest = own.is_null() ? std::nullopt : std::optional(DocumentLedger::digestOf(own));
  const DocumentLedger::Digest digest = DocumentLedger::digestOf(document);
  // An upload that was given up on has reached the backend after all, perhaps over a later one.
  const bool isOwnEcho = ledger.wasUnanswered(digest);
  // Work that the backend has never seen exists nowhere else. It stays, and goes with the next upload.
  const bool keepsOwn = ownDigest && (isOwnEcho || !ledger.isOnBackend(*ownDigest));
  if (keepsOwn) {
    app.deleteIconFiles();
  } else {
    if (!app.storeManifest(document)) return;
    std::vector<std::string> keep = DataTable::damagedCopies(app.getFolder() / Manifest::fileName);
    keep.emplace_back(Manifest::fileName);
    clearFolder(app.getFolder(), keep);
    if (&app == list_.getApp()) list_.openDocument();
  }
  ledger.noteOnBackend(digest);
  app.replaceWith(entry);
  if (keepsOwn && isOwnEcho && !ledger.isOnBackend(*ownDigest))
    list_.upload(app.getUserAppGuid(), [](bool) {});
}

void AppsSynchronisation::fetchIcons() {
  const auto apps = list_.apps();
  const Callback fetched = countdown(apps.size() + 1, &AppsSynchronisation::fetchMissingDocuments);
  for (const App* app : apps) app->fetchThumbnail(fetched);
  fetched();
}

void AppsSynchronisation::fetchMissingDocuments() {
  list_.checkAllManifests(account_, [self = shared_from_this()] { self->finish(); });
}

void AppsSynchronisation::finish() {
  list_.SortByDate();
  list_.save();
  if (touchBlocker_) touchBlocker_->remove();
  done_();
}

}  // namespace zelvo
