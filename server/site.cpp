#include "server/site.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/zip.h"
#include "server/page_files.h"
#include "server/store/store.h"

namespace zelvo::server {
namespace {

constexpr int chartDays = 30;

struct FixedPage {
  std::string_view path;
  std::string_view file;
  std::string_view title;
};

constexpr FixedPage fixedPages[] = {
    {"/", "site/home.html", "Build your own app"},
    {"/faq", "site/faq.html", "Questions and answers"},
    {"/download", "site/download.html", "Get Zelvo"},
    {"/home/privacy", "site/privacy.html", "Privacy"},
    {"/home/terms", "site/terms.html", "Terms of use"},
    {"/anonymous_requests/new", "site/help.html", "Help"},
    {"/offline", "site/offline.html", "Working offline"},
    // One page for the three: its script tells them apart by the address.
    {"/maplua/maplocation.html", "maps/map.html", "Location"},
    {"/maplua/maproute.html", "maps/map.html", "Route"},
    {"/maplua/multilocation.html", "maps/map.html", "Locations"},
};

std::optional<std::string_view> after(std::string_view prefix, std::string_view path) {
  if (!path.starts_with(prefix)) return std::nullopt;
  return path.substr(prefix.size());
}

/// "key" or "key/file".
struct AppPath {
  explicit AppPath(std::string_view path) : key(path.substr(0, path.find('/'))) {
    if (path.size() > key.size()) file = path.substr(key.size() + 1);
  }
  bool isPage() const { return file.empty() || file == "pwa"; }

  std::string key;
  std::string_view file;
};

Response notice(Status status, std::string_view title, std::string text) {
  return render(
      {.file = "site/notice.html", .title = title, .texts = {{"text", std::move(text)}}, .status = status});
}

}  // namespace

Response Site::answer(const Request& request) const {
  auto response = request.method == Method::Post ? std::nullopt : route(request);
  if (response) return std::move(*response);
  return notice(Status::NotFound, "Nothing here",
                "Check the address. If it led to an app, that app is not online.");
}

std::optional<Response> Site::route(const Request& request) const {
  const std::string& path = request.path;
  for (const FixedPage& page : fixedPages) {
    if (path == page.path) return render({page.file, page.title});
  }
  if (path == "/userchart") return statistics(request.form);
  if (path == "/appuser/loginfromapp") return services(request.form);
  if (path == paths::passwordReset) return passwordReset(request.form);
  if (path == "/favicon.ico") return staticFile("logo.svg");
  if (path == "/static/config.json") {
    return Response{.contentType = contentTypeOf(path), .body = toJsonText({{"tileUrl", tileUrl_}})};
  }
  if (after("/preview/feedtest/", path)) return render({"feed/feed.html", "Feed preview"});
  if (const auto rest = after("/static/", path)) return staticFile(*rest);
  if (const auto rest = after(paths::picture, path)) return picture(*rest, Caching::Forever);
  if (const auto rest = after(paths::preview, path)) return preview(*rest);
  if (const auto rest = after(paths::published, path)) return published(*rest, request.method);
  return std::nullopt;
}

std::optional<Response> Site::preview(std::string_view path) const {
  const AppPath asked(path);
  std::optional<Edition> draft;
  {
    const Store::Turn turn(store_);
    const auto app = store_.apps.find(AppKey::Preview, asked.key);
    if (!app) return std::nullopt;
    if (asked.file == paths::icon) return picture(app->icon.picture, Caching::Never);
    if (asked.file == paths::iconThumbnail) return picture(app->icon.thumbnail, Caching::Never);
    draft = store_.apps.draft(*app);
  }
  // Pages are built outside the turn, so that other requests needn't wait for them.
  if (!draft) return std::nullopt;
  if (asked.isPage()) return builtApp(*draft, Audience::Maker);
  if (asked.file != paths::document) return std::nullopt;
  return Response{.contentType = contentTypeOf(asked.file),
                  .body = zip::compress({{"manifest.json", draft->document}}).value()};
}

std::optional<Response> Site::published(std::string_view path, Method method) const {
  const AppPath asked(path);
  std::optional<Edition> publication;
  {
    Store::Turn turn(store_);
    const auto app = store_.apps.find(AppKey::Public, asked.key);
    publication = app && asked.isPage() ? store_.apps.publication(*app) : std::nullopt;
    if (!publication) return std::nullopt;
    if (method == Method::Get) store_.apps.countView(*app);
    turn.commit();
  }
  return builtApp(*publication, Audience::Public);
}

std::optional<Response> Site::picture(std::string_view name, Caching caching) const {
  auto file = store_.pictures.read(name);
  if (!file) return std::nullopt;
  return Response{.contentType = contentTypeOf(name), .body = std::move(*file), .caching = caching};
}

std::optional<Response> Site::statistics(const Form& form) const {
  // The app sends no token here. The app's id stands in for one: it is random, and only its maker has it.
  const Store::Turn turn(store_);
  const auto app = store_.apps.find(AppKey::Guid, form["userappguid"]);
  if (!app) return std::nullopt;
  Json days = Json::array();
  for (const DayViews& views : store_.apps.recentViews(*app, chartDays)) {
    days.push_back({{"day", views.day}, {"views", views.count}});
  }
  return render({.file = "statistics/statistics.html",
                 .title = app->info.name,
                 .data = toJsonText({{"total", app->totalViews}, {"online", app->online}, {"days", days}})});
}

Response Site::builtApp(const Edition& edition, Audience audience) const {
  const Json iconUrl = edition.icon.empty() ? Json() : Json(store_.addresses.picture(edition.icon));
  return render({.file = "app/index.html",
                 .title = edition.name,
                 .data = fmt::format(R"({{"document":{},"iconUrl":{},"preview":{}}})", edition.document,
                                     toJsonText(iconUrl), audience == Audience::Maker)});
}

Response Site::services(const Form& form) const {
  const Store::Turn turn(store_);
  const auto account = store_.accounts.withDevice(form["userguid"], form["devicetoken"]);
  const auto app = store_.apps.find(AppKey::Guid, form["userappguid"]);
  if (!account || !app || app->account != account->guid) {
    return notice(Status::Forbidden, "Not signed in", "Open this page from your app's menu in Zelvo.");
  }
  const std::string offlineState = app->status == AppStatus::Published ? "Offline" : "Draft";
  const Json data = {{"address", app->online ? Json(store_.addresses.published(*app)) : Json()},
                     {"messages", store_.apps.messages(*app)}};
  return render({.file = "site/services.html",
                 .title = app->info.name,
                 .data = toJsonText(data),
                 .texts = {{"email", account->email},
                           {"state", app->online ? "Online" : offlineState},
                           {"views", std::to_string(app->totalViews)},
                           {"app", app->guid}}});
}

Response Site::passwordReset(const Form& form) const {
  const Store::Turn turn(store_);
  const auto account = store_.accounts.withResetToken(form["token"]);
  if (!account) {
    return notice(Status::Gone, "This link no longer works",
                  "It has been used, or it has expired. Ask for a new one on Zelvo's sign-in screen.");
  }
  return render({.file = "site/reset.html",
                 .title = "Choose a new password",
                 .texts = {{"email", account->email}, {"token", form["token"]}}});
}

}  // namespace zelvo::server
