#include "account/apps_list.h"

#include <algorithm>

#include "account/account.h"
#include "account/apps_synchronisation.h"
#include "account/backend_communication_controller.h"
#include "account/user_data.h"
#include "base/json.h"
#include "base/text.h"
#include "document/manifest_controller.h"
#include "engine/engine.h"
#include "frame/frame.h"

namespace zelvo {

AppsList::AppsList(Account& account)
    : account_(account),
      file_(account.frame.folders.documents / "appslist.txt", DataTable::Form::Plain,
            account.frame.engine.storage, DataTable::Holds::Array),
      uploads_(account) {
  for (const Json& record : file_.load().value_or(Json())) {
    const auto id = App::idOf(record);
    if (id && !getApp(*id)) apps_.push_back(std::make_unique<App>(account, record));
  }
}

void AppsList::save() const {
  Json records = Json::array();
  for (const auto& app : apps_) records.push_back(app->toJson());
  // A failure is told by the file service, and the list is still whole here for the next save.
  file_.save(records, account_);
}

std::vector<App*> AppsList::apps() const {
  std::vector<App*> snapshot;
  snapshot.reserve(apps_.size());
  for (const auto& app : apps_) snapshot.push_back(app.get());
  return snapshot;
}

App* AppsList::getApp(const AppId& id) const {
  const auto found = std::ranges::find(apps_, id, &App::getUserAppGuid);
  return found == apps_.end() ? nullptr : found->get();
}

std::optional<int> AppsList::getIndex(const App* app) const {
  const auto found = std::ranges::find(apps_, app ? app : getApp(), &std::unique_ptr<App>::get);
  if (found == apps_.end()) return std::nullopt;
  return static_cast<int>(found - apps_.begin()) + 1;
}

std::optional<std::string> AppsList::getAppName() const {
  return selected_ ? std::optional(selected_->getAppName()) : std::nullopt;
}

App& AppsList::insert(const Json& record) {
  App& app = **apps_.insert(apps_.begin(), std::make_unique<App>(account_, record));
  app.createAppFolder();
  return app;
}

void AppsList::remove(App& app) {
  app.cancelReminder();
  // First, so that a document that couldn't be saved isn't saved now.
  app.deleteAppFolder();
  if (&app == getApp()) newApp();
  std::erase_if(apps_, [&app](const auto& held) { return held.get() == &app; });
}

void AppsList::clear() {
  while (!empty()) remove(*apps_.back());
}

void AppsList::SortByDate() {
  std::ranges::stable_sort(apps_, std::greater(), &App::lastUpdatedUtc);
}

void AppsList::select(App* app) {
  selection_.restart();
  selected_ = app ? Weak(*app) : Weak<App>();
}

void AppsList::newApp() {
  select(nullptr);
  account_.manifestController.start();
}

void AppsList::openDocument() {
  account_.manifestController.start(selected_->getFolderName());
  account_.manifestController.parseManifest();
}

App* AppsList::appSelected(const AppId& id, Lifetime lifetime, Completion done) {
  App* app = getApp(id);
  if (!app) {
    newApp();
    return nullptr;
  }
  select(app);
  app->checkManifest(account_, [this, selection = selection_.lifetime(),
                                done = guarded(lifetime, std::move(done))](ManifestCheck check) {
    if (!selection.alive()) return done(false);
    const bool isMissing = check == ManifestCheck::Failed || check == ManifestCheck::NotStored;
    if (isMissing && selected_->getManifestUrl()) {
      // An empty document would replace the backend's good one at the next upload.
      newApp();
      // A document that came but couldn't be written has been told of already.
      if (check == ManifestCheck::Failed) account_.errorFired.emit(errorCodes::noConnection);
      return done(false);
    }
    openDocument();
    done(true);
  });
  return getApp();
}

void AppsList::sendAppInfo(const AppRegistration& registration, const App* app, ReplyHandler done) {
  RequestParams params{{"AppName", registration.name},
                       {"AppCategory", registration.category},
                       {"Language", registration.language}};
  if (app) params.push_back({"UserAppGuid", app->getUserAppGuid()});
  const bool quiet = registration.quiet;
  account_.API.send(Operation::SetAppInfo, account_.userData.getCredentials(params), account_,
                    [this, quiet, done = std::move(done)](const BackendReply& reply) {
                      if (reply.refused() && !quiet) account_.errorFired.emit(reply.errorCode());
                      done(reply);
                    },
                    {.quiet = quiet, .showsGear = !quiet});
}

void AppsList::registerApp(const AppRegistration& registration, Lifetime lifetime,
                           std::function<void(App*)> done) {
  done = guarded(lifetime, std::move(done));
  if (registration.name.empty()) return done(nullptr);
  sendAppInfo(registration, nullptr, [this, name = registration.name, done](const BackendReply& reply) {
    const auto assets = reply.text("AssetsPathUrl");
    const Json record{{"AppName", name},
                      {"UserAppGuid", reply.text("UserAppGuid").value_or("")},
                      {"AssetsPathUrl", assets.value_or("")}};
    const auto id = App::idOf(record);
    if (!assets || !id || getApp(*id)) return done(nullptr);
    App& app = insert(record);
    app.setDate(reply.lastUpdatedUtc());
    save();
    done(&app);
  });
}

void AppsList::registerOrUpdateApp(const AppRegistration& registration, Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) {
    return registerApp(registration, account_, [this, selection = selection_.lifetime(), done](App* app) {
      // The open document is no longer this app's if another has been opened meanwhile.
      if (!app || !selection.alive()) return done(false);
      select(app);
      account_.manifestController.setFolderPath(app->getFolderName());
      done(true);
    });
  }
  sendAppInfo(registration, getApp(),
              [this, app = selected_, name = registration.name, done](const BackendReply& reply) {
                if (!app || !reply.succeeded()) return done(false);
                app->setAppName(name);
                save();
                catchUp(app->getUserAppGuid(), reply.lastUpdatedUtc());
                done(true);
              });
}

bool AppsList::generalInfoReady(const std::string& name) const {
  using enum Manifest::Attribute;
  const Manifest& manifest = account_.manifestController.getManifest();
  return !name.empty() && name.size() <= appNameLength && manifest.getAttribute(IconName) &&
         manifest.getAttribute(CreatedBy) && manifest.getAttribute(Description);
}

void AppsList::touchApp(std::optional<std::time_t> time) {
  if (selected_) touchApp(selected_->getUserAppGuid(), time);
}

void AppsList::touchApp(const AppId& id, std::optional<std::time_t> time) {
  App* app = getApp(id);
  if (!app) return;
  app->setDate(time);
  SortByDate();
  save();
}

void AppsList::catchUp(const AppId& id, std::optional<std::time_t> time) {
  const App* app = getApp(id);
  if (app && time > app->lastUpdatedUtc()) touchApp(id, time);
}

void AppsList::setNumberOfLinks() {
  if (!selected_) return;
  selected_->setNumberOfLinks(account_.manifestController.getManifest().getNumLinks());
  save();
}

void AppsList::setReminders() {
  for (const auto& app : apps_) app->setReminder();
  save();
}

void AppsList::synchronise(Lifetime lifetime, Callback done) {
  std::make_shared<AppsSynchronisation>(account_, guarded(lifetime, std::move(done)))->start();
}

void AppsList::softSynchronise() {
  std::map<AppId, std::time_t> dates;
  for (const auto& app : apps_) dates[app->getUserAppGuid()] = app->lastUpdatedUtc();
  account_.API.send(Operation::GetAppsForUser, account_.userData.getCredentials(), account_,
                    [this, dates](const BackendReply& reply) {
                      for (const Json& entry : listedApps(reply).value_or(Json())) {
                        const auto asked = dates.find(*App::idOf(entry));
                        App* app = asked == dates.end() ? nullptr : getApp(asked->first);
                        // A late answer mustn't undo what has happened since, such as a publication.
                        if (app && app->lastUpdatedUtc() == asked->second) app->setAppInfo(entry);
                      }
                    },
                    {.quiet = true});
}

void AppsList::checkAllManifests(Lifetime lifetime, Callback done) {
  std::vector<Weak<App>> apps;
  apps.reserve(apps_.size());
  for (const auto& app : apps_) apps.emplace_back(*app);
  checkManifests(std::move(apps), guarded(lifetime, std::move(done)));
}

void AppsList::checkManifests(std::vector<Weak<App>> apps, Callback done) {
  std::erase_if(apps, std::logical_not());
  if (apps.empty()) return done();
  const App& app = *apps.front();
  apps.erase(apps.begin());
  app.checkManifest(
      account_, [this, apps, done](ManifestCheck) { checkManifests(apps, done); }, /*showsGear=*/false);
}

}  // namespace zelvo
