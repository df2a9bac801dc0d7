/*
 * Finds the page that a request asks for and builds its response. A path is compared with the
 * fixed pages, then with single addresses, then with prefixes; when nothing fits, or a lookup
 * comes back empty, the visitor gets a "not found" notice, and an exception becomes a "server
 * fault" notice. Pages about an app or an account look it up within a turn of the store and are
 * rendered after the turn, from what was taken out of it. Published editions are also kept in
 * memory, so that a popular app needn't be looked up for each visit.
 */
#include "server/site.h"

#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"
#include "base/zip.h"
#include "server/page_files.h"
#include "server/store/store.h"

namespace zelvo::server {
namespace {

constexpr int chartDays = 30;

struct FixedPage {
  std::string_view path;
  std::string_view file;
  /// Of the page's words.
  std::string_view title;
};

// Compared with the whole path, so "/faq/" isn't "/faq". A new page needs a row here and its title
// among the page words.
constexpr FixedPage fixedPages[] = {
    {"/", "site/home.html", "titles.home"},
    {"/faq", "site/faq.html", "titles.faq"},
    {"/download", "site/download.html", "titles.download"},
    {"/home/privacy", "site/privacy.html", "titles.privacy"},
    {"/home/terms", "site/terms.html", "titles.terms"},
    {"/anonymous_requests/new", "site/help.html", "titles.help"},
    {"/offline", "site/offline.html", "titles.offline"},
    // One page for the three: its script tells them apart by the address.
    {"/maplua/maplocation.html", "maps/map.html", "titles.location"},
    {"/maplua/maproute.html", "maps/map.html", "titles.route"},
    {"/maplua/multilocation.html", "maps/map.html", "titles.locations"},
};

/// The served width that a picture asked for at `asked` pixels is given: the next one up, or 0 for the
/// picture itself when it is asked for wider than any, or at no width that makes sense.
int servedWidth(const std::string& asked) {
  const auto width = parseInteger(asked);
  if (!width || *width <= 0) return 0;
  // The first width that is large enough wins, which is the next one up only while servedWidths
  // runs from small to large.
  for (const int served : servedWidths) {
    if (*width <= served) return served;
  }
  return 0;
}

// An empty rest is still a match: "/static/" after "/static/" gives "", not nothing. The answer
// points into `path`, which must outlive it.
std::optional<std::string_view> after(std::string_view prefix, std::string_view path) {
  if (!path.starts_with(prefix)) return std::nullopt;
  return path.substr(prefix.size());
}

/// "key" or "key/file".
struct AppPath {
  // "k1/pwa" gives the key "k1" and the file "pwa", and "k1/a/b" the file "a/b". Without a slash
  // the whole path is the key.
  explicit AppPath(std::string_view path) : key(path.substr(0, path.find('/'))) {
    // A path longer than its key has a slash right after it, so skipping one more character stays
    // in range.
    if (path.size() > key.size()) file = path.substr(key.size() + 1);
  }
  // "key", "key/" and "key/pwa" all open the app itself.
  bool isPage() const { return file.empty() || file == "pwa"; }

  std::string key;
  // Points into the path that was passed in, unlike `key`, which is a copy.
  std::string_view file;
};

/// A page that says only why there is nothing else: `name` names its title and its text.
Response notice(Status status, std::string_view name, std::string_view language) {
  // One name finds both words: "link_expired" needs titles.link_expired and notices.link_expired.
  const std::string title = pageWord(language, fmt::format("titles.{}", name));
  return render({.file = "site/notice.html",
                 .title = title,
                 .language = language,
                 .texts = {{"text", pageWord(language, fmt::format("notices.{}", name))}},
                 .status = status});
}

/// The path without what follows its first step, since an app's key there is as good as a password.
std::string_view loggedPath(std::string_view path) {
  // The search skips the leading slash: "/preview/k1/pwa" is logged as "/preview/", and "/faq"
  // stays whole.
  const auto step = path.find('/', 1);
  return step == std::string_view::npos ? path : path.substr(0, step + 1);
}

}  // namespace

Response Site::answer(const Request& request) const {
  const std::string_view language = pageLanguage(request.languages);
  try {
    // A POST never reaches the routes and ends as "not found"; the other methods are routed alike.
    auto response = request.method == Method::Post ? std::nullopt : route(request);
    if (response) return std::move(*response);
    return notice(Status::NotFound, "nothing_here", language);
  } catch (const std::exception& error) {
    fmt::print(stderr, "The backend failed at {}: {}\n", loggedPath(request.path), error.what());
  }
  // Built outside the `try`, so an exception from this notice goes on to the caller.
  return notice(Status::ServerFault, "server_fault", language);
}

std::optional<Response> Site::route(const Request& request) const {
  const std::string& path = request.path;
  const std::string_view language = pageLanguage(request.languages);
  for (const FixedPage& page : fixedPages) {
    if (path == page.path) {
      return render({.file = page.file, .title = pageWord(language, page.title), .language = language});
    }
  }
  if (path == "/userchart") return statistics(request.form, language);
  if (path == "/appuser/loginfromapp") return services(request.form, language);
  if (path == paths::passwordReset) return passwordReset(request.form, language);
  if (path == "/favicon.ico") return staticFile("logo.svg");
  // Made from the server's setting, not read from a file. It must come before the "/static/"
  // prefix below, which would take this path too.
  if (path == "/static/config.json") {
    return Response{.contentType = contentTypeOf(path), .body = toJsonText({{"tileUrl", tileUrl_}})};
  }
  // Whatever follows the prefix gets the same page. Tested before paths::preview, so that an
  // address which fits both opens the feed.
  if (after("/preview/feedtest/", path)) {
    return render(
        {.file = "feed/feed.html", .title = pageWord(language, "titles.feed"), .language = language});
  }
  if (const auto rest = after("/static/", path)) return staticFile(*rest);
  if (const auto rest = after(paths::picture, path)) {
    // Browsers may keep these for good, so a changed picture needs a new name.
    return picture(*rest, Caching::Forever, servedWidth(request.form["width"]));
  }
  if (const auto rest = after(paths::preview, path)) return preview(*rest);
  // The method goes along because it decides whether the visit is counted.
  if (const auto rest = after(paths::published, path)) return published(*rest, request.method);
  return std::nullopt;
}

std::optional<Response> Site::preview(std::string_view path) const {
  const AppPath asked(path);
  // Declared outside the block below, so that it outlives the turn.
  std::optional<Edition> draft;
  {
    const Store::Turn turn(store_);
    const auto app = store_.apps.find(AppKey::Preview, asked.key);
    if (!app) return std::nullopt;
    // This address stays the same when the maker picks another icon, so it mustn't be cached as a
    // picture under its own name is.
    if (asked.file == paths::icon) return picture(app->icon.picture, Caching::Never);
    if (asked.file == paths::iconThumbnail) return picture(app->icon.thumbnail, Caching::Never);
    draft = store_.apps.draft(*app);
  }
  // Pages are built outside the turn, so that other requests needn't wait for them.
  if (!draft) return std::nullopt;
  if (asked.isPage()) return builtApp(*draft, Audience::Maker);
  if (asked.file != paths::document) return std::nullopt;
  // The draft's document travels as an archive with the single entry manifest.json.
  return Response{.contentType = contentTypeOf(asked.file),
                  .body = zip::compress({{"manifest.json", draft->document}}).value()};
}

std::optional<Response> Site::published(std::string_view path, Method method) const {
  const AppPath asked(path);
  if (!asked.isPage()) return std::nullopt;
  // The commit count goes along with the key, here and when an edition is kept, to tie what is
  // kept to the state of the store it was read from.
  auto published = published_.find(asked.key, store_.commits());
  if (!published) {
    const Store::Turn turn(store_);
    const auto app = store_.apps.find(AppKey::Public, asked.key);
    auto publication = app ? store_.apps.publication(*app) : std::nullopt;
    // A missing app or publication isn't kept, so the next request for it asks the store again.
    if (!publication) return std::nullopt;
    published = std::make_shared<const PublishedEditions::Published>(app->guid, std::move(*publication));
    // Still within the turn, so that another turn can't commit between reading the edition and
    // noting the count.
    published_.keep(asked.key, published, store_.commits());
  }
  // Kept editions pass here too, or visits after the first would go uncounted. A request that
  // isn't a GET adds no view.
  if (method == Method::Get) store_.apps.countView(published->app);
  return builtApp(published->edition, Audience::Public);
}

std::optional<Response> Site::picture(std::string_view name, Caching caching, int width) const {
  // A width of 0 means the picture as it was stored.
  auto file = width ? store_.pictures.read(name, width) : store_.pictures.read(name);
  if (!file) return std::nullopt;
  return Response{.contentType = contentTypeOf(name), .body = std::move(*file), .caching = caching};
}

std::optional<Response> Site::statistics(const Form& form, std::string_view language) const {
  std::optional<App> app;
  std::vector<DayViews> recent;
  {
    // The app sends no token here. The app's id stands in for one: it is random, and only its maker has it.
    const Store::Turn turn(store_);
    app = store_.apps.find(AppKey::Guid, form["userappguid"]);
    if (!app) return std::nullopt;
    recent = store_.apps.recentViews(*app, chartDays);
  }
  // Explicitly an array, so that an app without views sends [] and not null.
  Json days = Json::array();
  for (const DayViews& views : recent) days.push_back({{"day", views.day}, {"views", views.count}});
  return render({.file = "statistics/statistics.html",
                 .title = app->info.name,
                 .language = language,
                 .data = toJsonText({{"total", app->totalViews}, {"online", app->online}, {"days", days}})});
}

Response Site::builtApp(const Edition& edition, Audience audience) const {
  const Json iconUrl = edition.icon.empty() ? Json() : Json(store_.addresses.picture(edition.icon));
  // The document is already JSON text and goes in unquoted, so it must be valid by itself. Doubled
  // braces are fmt's way to write one. A maker's app without an icon gets
  // {"document":...,"iconUrl":null,"preview":true}.
  return render({.file = "app/index.html",
                 .title = edition.name,
                 .data = fmt::format(R"({{"document":{},"iconUrl":{},"preview":{}}})", edition.document,
                                     toJsonText(iconUrl), audience == Audience::Maker)});
}

Response Site::services(const Form& form, std::string_view language) const {
  std::optional<Account> account;
  std::optional<App> app;
  std::vector<std::string> messages;
  {
    const Store::Turn turn(store_);
    account = store_.accounts.withDevice(form["userguid"], form["devicetoken"]);
    app = store_.apps.find(AppKey::Guid, form["userappguid"]);
    // The device must belong to the account and the app to that same account, so knowing another
    // app's id isn't enough. All three failures get the same notice, which doesn't tell which one
    // it was.
    if (!account || !app || app->account != account->guid) {
      return notice(Status::Forbidden, "not_signed_in", language);
    }
    messages = store_.apps.messages(*app);
  }
  // Matters only while the app isn't online: a published one is then "offline", any other a
  // "draft".
  const std::string_view offlineState = app->status == AppStatus::Published ? "offline" : "draft";
  // The address is null unless the app is online.
  const Json data = {{"address", app->online ? Json(store_.addresses.published(*app)) : Json()},
                     {"messages", messages}};
  return render({.file = "site/services.html",
                 .title = app->info.name,
                 .language = language,
                 .data = toJsonText(data),
                 .texts = {{"email", account->email},
                           {"state", pageWord(language, fmt::format("services.{}",
                                                                    app->online ? "online" : offlineState))},
                           {"views", std::to_string(app->totalViews)},
                           {"app", app->guid}}});
}

Response Site::passwordReset(const Form& form, std::string_view language) const {
  // The lambda's end also ends the turn, before the page is rendered.
  const auto account = [&] {
    const Store::Turn turn(store_);
    return store_.accounts.withResetToken(form["token"]);
  }();
  // Unknown, used and expired tokens look alike here. Looking a token up doesn't use it up, so the
  // page can be loaded again until the reset is finished or expires.
  if (!account) {
    return notice(Status::Gone, "link_expired", language);
  }
  return render({.file = "site/reset.html",
                 .title = pageWord(language, "titles.new_password"),
                 .language = language,
                 .texts = {{"email", account->email}, {"token", form["token"]}}});
}

}  // namespace zelvo::server
