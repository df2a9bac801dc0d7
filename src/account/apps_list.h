// The user's apps on this phone, newest first, kept in "appslist.txt"; which of them is being worked on; and
// what can be done with one on the backend. A reply acts on the app that it was asked for, whatever has been
// selected or sorted since.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/app.h"
#include "account/backend_reply.h"
#include "account/document_uploads.h"
#include "base/data_table.h"

namespace zelvo {

class Preview;

struct AppRegistration {
  std::string name;
  std::optional<std::string> category;
  std::optional<std::string> language;
  /// With no gear and no alert.
  bool quiet = false;
};

enum class PublishResult {
  Failed,
  Published,
  /// The backend has taken the request but not published yet. The published-app panel opens all the same.
  Pending,
};

struct PreviewOptions {
  /// The user wants the grid menu shown as tabs: change it, save, and call `goOn`. When this is left out,
  /// the list changes the document itself.
  std::function<void(Callback goOn)> onChangeMenu;
  /// The address has been handed to the preview view or to the browser. Not called after a failure.
  Callback onComplete;
};

class AppsList {
 public:
  explicit AppsList(Account& account);

  /// After a failure the user is alerted.
  void save() const;

  /// A snapshot, newest first.
  std::vector<App*> apps() const;
  int size() const { return static_cast<int>(apps_.size()); }
  bool empty() const { return apps_.empty(); }
  /// The selected app; null while a new one hasn't been registered.
  App* getApp() const { return selected_.get(); }
  App* getApp(const AppId& id) const;
  /// Counted from 1; by default the selected app's.
  std::optional<int> getIndex(const App* app = nullptr) const;
  std::optional<std::string> getAppName() const;

  /// Selects the app and opens its document, downloading it under the gear if need be; otherwise `done` is
  /// called before this returns. When the download fails the user is alerted, nothing is selected and `done`
  /// gets false. An unknown id selects nothing, and `done` isn't called.
  App* appSelected(const AppId& id, Lifetime lifetime = {}, Completion done = {});
  /// Selects nothing, and begins an empty document.
  void newApp();
  /// Renames the selected app. With none, registers a new one, which becomes selected and gets the open
  /// document; the caller then saves that.
  void registerOrUpdateApp(const AppRegistration& registration, Lifetime lifetime, Completion done);
  /// Registers a new app and leaves the selection alone. `done` gets null after a failure.
  void registerApp(const AppRegistration& registration, Lifetime lifetime, std::function<void(App*)> done);
  bool generalInfoReady(const std::string& name) const;

  /// Gives the app that date, or now; then sorts and saves. The first is for the selected app.
  void touchApp(std::optional<std::time_t> time = {});
  void touchApp(const AppId& id, std::optional<std::time_t> time);
  /// For a change on the backend that this phone has made. Were the app's date left behind, the next
  /// synchronisation would take the backend's document for the newer one.
  void catchUp(const AppId& id, std::optional<std::time_t> time);
  /// Notes how many slots of the open document are filled.
  void setNumberOfLinks();
  void setReminders();

  /// Adds, replaces and removes apps as the backend lists them, and fetches their icons and documents. Every
  /// touch is blocked until `done`, which is called however it went.
  void synchronise(Lifetime lifetime, Callback done);
  /// Quietly refreshes the state of the apps that are here already.
  void softSynchronise();
  void checkAllManifests(Lifetime lifetime, Callback done);
  /// Deletes every app from this phone.
  void clear();

  // These work on the selected app, and fail when there is none.
  void GetAppInfo(Lifetime lifetime, Completion done);
  /// Uploads the saved document, with no gear.
  void SetAppManifest(Lifetime lifetime = {}, Completion done = {});
  /// Answers true at once, or false once the alert that says why not has been dismissed.
  void readyToPublish(Lifetime lifetime, Completion done);
  void publishApp(Lifetime lifetime, std::function<void(PublishResult)> done);
  void generatePreview(Lifetime lifetime = {}, PreviewOptions options = {});
  /// With no gear.
  void setIcon(const Filetable& picture, Lifetime lifetime, Completion done);
  void resetIcon(Lifetime lifetime, Completion done);
  /// A failure shows no alert.
  void sendNotification(const std::string& message, int daysValid, Lifetime lifetime, Completion done);

  /// From the backend, and then from this phone.
  void deleteApp(const AppId& id, Lifetime lifetime, Completion done);
  std::string getWebAppUrl(const AppId& id) const;
  void openViewAppUrl(const AppId& id) const;

 private:
  friend class AppsSynchronisation;

  App& insert(const Json& record);
  /// With its folder and its reminder.
  void remove(App& app);
  void SortByDate();
  void select(App* app);
  void openDocument();
  void sendAppInfo(const AppRegistration& registration, const App* app, ReplyHandler done);
  void checkManifests(std::vector<Weak<App>> apps, Callback done);
  void upload(const AppId& id, Completion done);
  void showPreview(const AppId& id, Weak<Preview> preview, Callback done);

  Account& account_;
  DataTable file_;
  std::vector<std::unique_ptr<App>> apps_;
  Weak<App> selected_;
  /// Ends whenever an app is selected or a new one begun.
  Scope selection_;
  DocumentUploads uploads_;
};

}  // namespace zelvo
