/*
 * Each method turns into one or two SQL statements on the shared connection and opens no
 * transaction, so the caller's turn makes several of them one change. Whole apps are read through
 * a single SELECT whose rows become App values. A viewed page first adds to an in-memory tally,
 * which `writeCountedViews` later moves into the views table; until then the reading methods add
 * the tally to the stored counts. Changes go by the guid of an App read earlier and leave that
 * object's other fields as they were.
 */
#include "server/store/apps.h"

#include <stdexcept>
#include <string_view>

#include "server/secrets.h"
#include "server/store/database.h"

namespace zelvo::server {
namespace {

constexpr std::int64_t secondsPerDay = 86'400;

// Ends in WHERE, so a condition with one placeholder has to follow. The document itself isn't
// fetched, only whether there is one, which keeps long lists light. The sum over no views is NULL,
// which COALESCE makes 0.
constexpr std::string_view selectApps = R"(
  SELECT guid, account, preview_key, public_key, name, category, language, type, icon, icon_thumbnail,
         online, updated, version, document IS NOT NULL AS has_document,
         EXISTS (SELECT 1 FROM publications WHERE app = guid) AS has_publication,
         (SELECT COALESCE(SUM(count), 0) FROM views WHERE app = guid) AS total_views
  FROM apps WHERE )";

App readApp(const SQLite::Statement& row) {
  const auto text = [&](const char* column) { return row.getColumn(column).getString(); };
  const auto flag = [&](const char* column) { return row.getColumn(column).getInt() != 0; };
  // A publication outranks a document: an app with both is Published, with a document only
  // HasDocument, with neither Registered.
  const AppStatus draftStatus = flag("has_document") ? AppStatus::HasDocument : AppStatus::Registered;
  return {.guid = text("guid"),
          .account = text("account"),
          .previewKey = text("preview_key"),
          .publicKey = text("public_key"),
          .info = {text("name"), text("category"), text("language"), row.getColumn("type").getInt()},
          .icon = {text("icon"), text("icon_thumbnail")},
          .status = flag("has_publication") ? AppStatus::Published : draftStatus,
          .online = flag("online"),
          .updated = row.getColumn("updated").getInt64(),
          .version = row.getColumn("version").getInt(),
          .totalViews = row.getColumn("total_views").getInt64()};
}

const char* conditionFor(AppKey kind) {
  switch (kind) {
    case AppKey::Guid: return "guid = ?";
    case AppKey::Preview: return "preview_key = ?";
    case AppKey::Public: return "public_key = ?";
  }
  // Reached only by a value outside the enumeration, since each case returns.
  throw std::logic_error("unknown kind of key");
}

// Fills the Edition by position, so a query given to it must select name, icon and document in
// this order. No row gives nothing.
std::optional<Edition> firstEdition(SQLite::Statement rows) {
  if (!rows.executeStep()) return std::nullopt;
  return Edition{rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString()};
}

}  // namespace

// `condition` becomes part of the SQL text and must come from the program itself; only `value` is
// bound.
std::vector<App> Apps::appsWhere(const char* condition, const std::string& value) {
  std::vector<App> apps;
  auto rows = database_.query((std::string(selectApps) + condition).c_str(), value);
  while (rows.executeStep()) {
    apps.push_back(readApp(rows));
    // 40 stored views and 3 still in the tally make 43.
    apps.back().totalViews += tally_.of(apps.back().guid);
  }
  return apps;
}

// The columns left out take the schema's defaults: version 1, offline, no icon and a NULL
// document, so the app starts as Registered.
std::string Apps::create(const std::string& account, const AppInfo& info) {
  std::string guid = randomGuid();
  database_.run(
      "INSERT INTO apps (guid, account, preview_key, public_key, name, category, language, type, updated) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      guid, account, randomKey(), randomKey(), info.name, info.category, info.language, info.type,
      currentTime());
  return guid;
}

// The foreign keys cascade to the app's publication, views, messages and picture rows. Picture
// files stay, so their names have to be read with `Pictures::namesOf` before this.
void Apps::remove(const App& app) {
  database_.run("DELETE FROM apps WHERE guid = ?", app.guid);
}

// The guid and both keys are unique in the table, so there is one row at most.
std::optional<App> Apps::find(AppKey kind, const std::string& key) {
  auto apps = appsWhere(conditionFor(kind), key);
  if (apps.empty()) return std::nullopt;
  return std::move(apps.front());
}

std::vector<App> Apps::ownedBy(const std::string& account) {
  // The rowid decides between apps updated in the same second.
  return appsWhere("account = ? ORDER BY updated DESC, rowid DESC", account);
}

void Apps::setInfo(const App& app, const AppInfo& info) {
  database_.run("UPDATE apps SET name = ?, category = ?, language = ?, type = ? WHERE guid = ?", info.name,
                info.category, info.language, info.type, app.guid);
}

// Only NULL means that there is no document, so even an empty one makes a draft.
void Apps::setDocument(const App& app, const std::string& document) {
  database_.run("UPDATE apps SET document = ? WHERE guid = ?", document, app.guid);
}

void Apps::setIcon(const App& app, const Icon& icon) {
  database_.run("UPDATE apps SET icon = ?, icon_thumbnail = ?, version = version + 1 WHERE guid = ?",
                icon.picture, icon.thumbnail, app.guid);
}

void Apps::touch(const App& app) {
  // With a stored date of 1000, a clock at 1000 gives 1001 and one at 1005 gives 1005. The date so
  // rises even if the clock was set back.
  database_.run("UPDATE apps SET updated = MAX(updated + 1, ?) WHERE guid = ?", currentTime(), app.guid);
}

// REPLACE drops the app's earlier publication. Without a document the NOT NULL column makes the
// first statement throw, so the app isn't put online.
void Apps::publish(const App& app) {
  database_.run(
      "REPLACE INTO publications (app, name, icon, document) "
      "SELECT guid, name, icon, document FROM apps WHERE guid = ?",
      app.guid);
  database_.run("UPDATE apps SET online = 1 WHERE guid = ?", app.guid);
}

// The publication's row stays, so the app's status remains Published while `online` is false.
void Apps::withdraw(const App& app) {
  database_.run("UPDATE apps SET online = 0 WHERE guid = ?", app.guid);
}

std::optional<Edition> Apps::draft(const App& app) {
  return firstEdition(database_.query(
      "SELECT name, icon, document FROM apps WHERE guid = ? AND document IS NOT NULL", app.guid));
}

std::optional<Edition> Apps::publication(const App& app) {
  // Goes by the App as the caller read it, not by the row as it is now.
  if (!app.online) return std::nullopt;
  return firstEdition(
      database_.query("SELECT name, icon, document FROM publications WHERE app = ?", app.guid));
}

void Apps::countView(const std::string& app) {
  tally_.add(app, ViewTally::today());
}

ViewTally::Counts Apps::writeCountedViews() {
  ViewTally::Counts counts = tally_.take();
  try {
    // The inserted row is selected from apps, so a guid that is gone inserts nothing. A day that
    // has a row already is added to: 5 stored and 3 counted give 8.
    for (const auto& [key, count] : counts) {
      // An app removed meanwhile takes its views with it.
      database_.run(
          "INSERT INTO views (app, day, count) SELECT guid, ?, ? FROM apps WHERE guid = ? "
          "ON CONFLICT DO UPDATE SET count = count + excluded.count",
          key.second, count, key.first);
    }
  } catch (...) {
    // All counts go back, also those whose statements succeeded. The caller must therefore roll
    // back, or these would be counted twice.
    tally_.putBack(counts);
    throw;
  }
  return counts;
}

// `ages` counts down from days - 1 to 0, so 3 gives the dates of two days ago, yesterday and
// today. Its first row comes without a test, so `days` must be at least 1. The app is compared in
// the join's ON and not in a WHERE, which would drop the days without views.
std::vector<DayViews> Apps::recentViews(const App& app, int days) {
  auto rows = database_.query(R"(
    WITH RECURSIVE ages (age) AS (SELECT ? - 1 UNION ALL SELECT age - 1 FROM ages WHERE age > 0),
                   days (day) AS (SELECT date('now', -age || ' days') FROM ages)
    SELECT days.day, COALESCE(count, 0) FROM days LEFT JOIN views ON views.day = days.day AND app = ?
    ORDER BY days.day)",
                              days, app.guid);
  std::vector<DayViews> views;
  while (rows.executeStep()) {
    std::string day = rows.getColumn(0).getString();
    const std::int64_t count = rows.getColumn(1).getInt64() + tally_.of(app.guid, day);
    views.push_back({std::move(day), count});
  }
  return views;
}

// Two days add 172,800 seconds; the constant's type makes the product 64 bits wide.
void Apps::addMessage(const App& app, const std::string& text, int daysValid) {
  database_.run("INSERT INTO messages (app, text, expires) VALUES (?, ?, ?)", app.guid, text,
                currentTime() + daysValid * secondsPerDay);
}

// A message is gone from the second at which it expires; its row is passed over here, not deleted.
std::vector<std::string> Apps::messages(const App& app) {
  auto rows = database_.query("SELECT text FROM messages WHERE app = ? AND expires > ? ORDER BY rowid DESC",
                              app.guid, currentTime());
  std::vector<std::string> texts;
  while (rows.executeStep()) texts.push_back(rows.getColumn(0).getString());
  return texts;
}

}  // namespace zelvo::server
