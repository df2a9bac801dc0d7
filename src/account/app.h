// One app of the user: its name, its state on the backend, its icon, its reminder and its folder. The apps
// list makes, owns and saves these records. Keep an app's id, or a Weak<App>, never its position.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/completion.h"
#include "account/document_ledger.h"
#include "account/request_params.h"
#include "base/folders.h"
#include "document/stored_object.h"

namespace zelvo {

struct Account;

/// The backend's "UserAppGuid".
using AppId = std::string;

/// A message that was sent to the users of an app.
struct PushMessage {
  std::time_t startDate = 0;
  /// The time of day, on 1 January 1970.
  std::time_t time = 0;
  std::time_t endDate = 0;
  std::string message;

  friend bool operator==(const PushMessage&, const PushMessage&) = default;
};

enum class IconState { Default, User, Missing };
enum class ManifestCheck {
  Failed,
  Present,
  Fetched,
  /// It was downloaded, but couldn't be written, which the user has been told.
  NotStored,
};

class App : public StoredObject {
 public:
  static constexpr const char* thumbnailName = "icon-158x158.png";
  static constexpr const char* fullSizeIconName = "icon-512x512.jpg";
  static constexpr const char* defaultIcon = "assets/images/defaultAppIcon.png";

  /// The id of a stored record or of an entry of the backend's list; nothing unless it can name a folder.
  static std::optional<AppId> idOf(const Json& record);

  /// Throws unless the record has such an id.
  App(Account& account, const Json& record);

  /// Ends when the app leaves the list.
  const Lifetime& lifetime() const { return scope_.lifetime(); }

  const AppId& getUserAppGuid() const { return id_; }
  /// The credentials and the app's id, followed by `more`; nothing while signed out.
  std::optional<RequestParams> requestParams(const RequestParams& more = {}) const;

  // No setter saves: call `APPSLIST.save()`.
  std::string getAppName() const { return member("AppName").text(); }
  void setAppName(const std::string& name) { setMember("AppName", name); }
  std::optional<std::string> getCategoryId() const { return textOf("category_id"); }
  void setCategoryId(const std::optional<std::string>& id) { setMember("category_id", id); }
  int getNumberOfLinks() const { return static_cast<int>(member("numberOfLinks").asNumber().value_or(0)); }
  void setNumberOfLinks(int links) { setMember("numberOfLinks", links); }
  /// Whether the user has been asked about changing the menu to tabs.
  bool isMenuChanged() const { return isSet("IsMenuChanged"); }
  void setMenuChanged() { setMember("IsMenuChanged", FieldValue::fromFlag(true)); }

  std::time_t lastUpdatedUtc() const { return member("LastUpdatedUTC").asNumber().value_or(0); }
  /// In local time, by a pattern of strftime. "%B" is the month in the language in use.
  std::string getDate(const std::string& format = "%B %d, %Y") const;
  /// With no time, now. It also moves the reminder.
  void setDate(std::optional<std::time_t> time = {});
  /// Replaces the app's reminder; a published app has none.
  void setReminder();
  void cancelReminder();

  bool isPublished() const { return isSet("Published"); }
  long long getStatusId() const { return member("AppStatusId").asNumber().value_or(0); }
  /// The label "draft", "online" or "offline".
  std::string getStatusStringId() const;
  /// Whether a store is reviewing this app or the builder.
  bool getAppReviewStatus() const;
  bool hasTotalViews() const { return member("TotalViews").asNumber().has_value(); }
  long long getTotalViews() const { return member("TotalViews").asNumber().value_or(0); }
  std::string getAppVersionNumber() const;

  /// Nothing until the app is published.
  std::optional<std::string> getAppUrl() const { return isPublished() ? textOf("AppURL") : std::nullopt; }
  /// Published or not. The maker's web site stands in for an address that the app doesn't have yet.
  std::string getWebAppUrl() const;
  std::optional<std::string> getPreviewUrl() const { return textOf("AppPreviewUrl"); }
  std::optional<std::string> getManifestUrl() const { return textOf("AppManifestURL"); }
  std::optional<std::string> getAssetsPathUrl() const { return textOf("AssetsPathUrl"); }
  std::optional<std::string> getIconUrl() const { return textOf("AppIconUrl"); }
  void setIconUrl(const std::optional<std::string>& url) { setMember("AppIconUrl", url); }

  /// Takes the state from a reply or from an entry of the backend's list. What that lacks is cleared.
  void setAppInfo(const Json& reply);
  /// Takes the addresses from the reply to an upload. False, with nothing changed, when it names no document.
  [[nodiscard]] bool setUploadInfo(const Json& reply);
  /// Becomes that entry of the backend's list.
  void replaceWith(const Json& entry);
  /// Asks the backend for the app's state, quietly.
  void synchronise(Lifetime lifetime, Completion done);

  std::vector<PushMessage> getNotificationsList() const;
  void newNotification(const PushMessage& message);
  /// Counted from 1.
  std::optional<PushMessage> deleteNotification(int position);

  IconState verifyIcon() const;
  /// The picture to show for the app: its own thumbnail, or the default icon among the resources.
  Filetable getIconThumbnail() const;
  /// Downloads the icon under the loading gear unless it is there. `done` gets nothing for an app with no
  /// icon of its own, and after a failure.
  void getFullSizeIcon(Lifetime lifetime, std::function<void(std::optional<Filetable>)> done) const;
  /// Where getFullSizeIcon() fetches it from.
  std::string getFullSizeIconUrl() const;
  /// Downloads the thumbnail, with no gear, if it is missing.
  void fetchThumbnail(Callback done) const;
  /// Forgets the copies of an icon that has changed.
  void deleteIconFiles() const;

  /// Makes sure that a readable document is in the folder. When one is there already, it answers at once.
  void checkManifest(Lifetime lifetime, std::function<void(ManifestCheck)> done, bool showsGear = true) const;
  /// The saved document; null when there is none to read.
  /// Through the file service, which knows of the writes still under way.
  DataTable manifestTable() const;
  Json loadManifest() const;
  /// Written before it returns. A failure has been told to the user, and so has the replacement of a file
  /// that couldn't be read, which is kept aside.
  [[nodiscard]] bool storeManifest(const Json& document) const;
  DocumentLedger ledger() const;

  /// Inside the documents directory.
  std::string getFolderName() const { return "App-" + id_; }
  Path getFolder() const;
  Filetable fileInFolder(const std::string& name) const;
  void createAppFolder() const { makeFolder(getFolder()); }
  void deleteAppFolder() const;

 private:
  void setDefaults();
  bool isSet(std::string_view key) const { return member(key).asFlag().value_or(false); }
  /// Nothing for the empty text, too.
  std::optional<std::string> textOf(std::string_view key) const;
  void copyMember(std::string_view key, const Json& reply, std::string_view replyKey);
  Json storedNotifications() const;
  bool hasManifest() const;

  Account& account_;
  AppId id_;
  Scope scope_;
};

}  // namespace zelvo
