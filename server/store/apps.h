// The users' apps: each has a draft that uploads change, a frozen publication, and its counted views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/store/view_tally.h"

namespace zelvo::server {

class Database;

/// The numbers are the app's "AppStatusId".
enum class AppStatus { Registered = 0, HasDocument = 10, Published = 11 };

struct AppInfo {
  std::string name;
  std::string category;
  std::string language;
  int type = 1;
};

/// Names of stored pictures; empty while the app has the default icon.
struct Icon {
  std::string picture;
  std::string thumbnail;
};

struct App {
  std::string guid;
  std::string account;
  /// Unrelated random keys, so that neither address reveals the other, nor the app's id.
  std::string previewKey;
  std::string publicKey;
  AppInfo info;
  Icon icon;
  AppStatus status = AppStatus::Registered;
  /// False again when a published app has been withdrawn.
  bool online = false;
  std::int64_t updated = 0;
  int version = 1;
  std::int64_t totalViews = 0;
};

/// All that the page of a built app shows.
struct Edition {
  std::string name;
  std::string icon;
  std::string document;
};

struct DayViews {
  /// A day of UTC, as "2024-12-31".
  std::string day;
  std::int64_t count = 0;
};

enum class AppKey { Guid, Preview, Public };

class Apps {
 public:
  explicit Apps(Database& database) : database_(database) {}

  /// Answers the new app's id.
  std::string create(const std::string& account, const AppInfo& info);
  void remove(const App& app);

  std::optional<App> find(AppKey kind, const std::string& key);
  /// Newest first.
  std::vector<App> ownedBy(const std::string& account);

  void setInfo(const App& app, const AppInfo& info);
  void setDocument(const App& app, const std::string& document);
  void setIcon(const App& app, const Icon& icon);
  /// Raises the app's date, by a second at least. A phone replaces its whole copy of an app whose date is
  /// newer here, so this is only for changes by which the phone dates its own record too.
  void touch(const App& app);

  /// Freezes the draft as it is now and puts it online.
  void publish(const App& app);
  void withdraw(const App& app);
  std::optional<Edition> draft(const App& app);
  /// Nothing while the app is offline.
  std::optional<Edition> publication(const App& app);

  /// In memory, so that the page waits for no write: `writeCountedViews` writes them.
  void countView(const std::string& app);
  /// Inside a turn, which the caller commits: should that fail, `keepUnwritten` counts them again. Answers
  /// what it wrote.
  ViewTally::Counts writeCountedViews();
  void keepUnwritten(const ViewTally::Counts& counts) { tally_.putBack(counts); }
  /// One entry a day, ending with today.
  std::vector<DayViews> recentViews(const App& app, int days);

  void addMessage(const App& app, const std::string& text, int daysValid);
  /// Those that haven't expired, newest first.
  std::vector<std::string> messages(const App& app);

 private:
  std::vector<App> appsWhere(const char* condition, const std::string& value);

  Database& database_;
  ViewTally tally_;
};

}  // namespace zelvo::server
