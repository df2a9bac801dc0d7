/*
 * Reads settings.json over the built-in defaults and points hosts at a backend. Three tables tie
 * each JSON key to a member of Settings: loading looks a key up, checks the value against its type
 * or kind, and stores it through the member pointer. A new setting therefore needs a row in a
 * table, or its key is refused. The table of texts, filtered by Kind::MakersHost, also decides
 * which hosts useBackend() replaces and useLocalBackend() fills.
 */
#include "frame/settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"

namespace zelvo {
namespace {

constexpr int highestPort = 65535;

// The host is in lower case and without the brackets of an IPv6 address. The port is the scheme's
// own, 443 or 80, when the address names none.
struct Origin {
  bool secure = false;
  std::string host;
  int port = 0;
};

/// Nothing unless `url` is "http://" or "https://", a host, and perhaps a port and a path.
std::optional<Origin> originOf(std::string_view url) {
  const bool secure = url.starts_with("https://");
  if (!secure && !url.starts_with("http://")) return std::nullopt;
  url.remove_prefix(url.find("//") + 2);
  std::string_view host = url.substr(0, url.find('/'));
  // A user name before the host, or a query straight after it, could pass for the host itself.
  if (host.find_first_of("@?#\\ ") != std::string_view::npos) return std::nullopt;

  std::optional<long long> port = secure ? 443 : 80;
  // The last colon starts a port unless the host ends in a bracket, where it belongs to an IPv6
  // address. "[::1]:8206" gives port 8206 and leaves "[::1]", which loses its brackets below; a
  // bare "[::1]" keeps the default port.
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    port = parseInteger(host.substr(colon + 1));
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  // The port is tested for a value before it is read, and its range is checked while it is still a
  // long long, so the cast to int can't cut it.
  if (host.empty() || !port || *port < 1 || *port > highestPort) return std::nullopt;
  return Origin{secure, toLower(host), static_cast<int>(*port)};
}

bool isLoopback(const std::string& host) {
  // Expects the host as originOf() leaves it, in lower case and unbracketed. The test for digits
  // and dots keeps out a name that merely starts like a loopback address, such as "127.example".
  return host == "localhost" || host == "::1" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::string withoutClosingSlash(std::string_view url) {
  // Drops all the slashes at the end, since paths that begin with one are appended later. For a
  // text of slashes alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty
  // string.
  return std::string(url.substr(0, url.find_last_not_of('/') + 1));
}

enum class Kind {
  Text,
  /// A page to show, or empty.
  Page,
  /// Is sent credentials, so it must be out of reach of eavesdroppers.
  Service,
  /// A service that the local backend can stand in for.
  MakersHost,
};

/// What a value of this kind must be, if `value` isn't that.
std::optional<std::string> unmetNeed(Kind kind, std::string_view value) {
  // Empty is a valid answer for a page or one of the maker's hosts, but not for a service.
  if (kind == Kind::Text || (value.empty() && kind != Kind::Service)) return std::nullopt;
  const auto origin = originOf(value);
  if (!origin) return "an address that begins with https:// or http://";
  // A page may use plain http anywhere; the other two kinds may do so only on a loopback host.
  if (kind != Kind::Page && !origin->secure && !isLoopback(origin->host)) {
    return "an https:// address, unless it is on this machine";
  }
  return std::nullopt;
}

struct TextSetting {
  std::string_view key;
  std::string Settings::*field;
  Kind kind = Kind::Text;
};

template <class T>
struct Setting {
  std::string_view key;
  T Settings::*field;
};

// A row without a kind is Kind::Text, which takes any string, even an empty one.
constexpr TextSetting texts[] = {
    {"apiUrl", &Settings::apiUrl, Kind::MakersHost},
    {"webSiteUrl", &Settings::webSiteUrl, Kind::MakersHost},
    {"servicesUrl", &Settings::servicesUrl, Kind::MakersHost},
    {"helpDeskUrl", &Settings::helpDeskUrl, Kind::MakersHost},
    {"filesUrl", &Settings::filesUrl, Kind::MakersHost},
    {"configFilesUrl", &Settings::configFilesUrl, Kind::MakersHost},
    {"pushUrl", &Settings::pushUrl, Kind::MakersHost},
    {"parseUrl", &Settings::parseUrl, Kind::MakersHost},
    {"portalUrl", &Settings::portalUrl, Kind::MakersHost},
    {"probeHost", &Settings::probeHost},
    {"androidAppKey", &Settings::androidAppKey},
    {"appleAppKey", &Settings::appleAppKey},
    {"whiteLabelKey", &Settings::whiteLabelKey},
    {"pushAppId", &Settings::pushAppId},
    {"pushProjectNumber", &Settings::pushProjectNumber},
    {"parseAppId", &Settings::parseAppId},
    {"parseRestKey", &Settings::parseRestKey},
    {"appleStoreId", &Settings::appleStoreId},
    {"googleClientId", &Settings::googleClientId},
    {"googleClientSecret", &Settings::googleClientSecret},
    {"facebookAppId", &Settings::facebookAppId},
    {"socialActionsSecret", &Settings::socialActionsSecret},
    {"googleAccountsUrl", &Settings::googleAccountsUrl, Kind::Service},
    {"googleApisUrl", &Settings::googleApisUrl, Kind::Service},
    {"googleRedirectUrl", &Settings::googleRedirectUrl, Kind::Page},
    {"mapTileUrl", &Settings::mapTileUrl, Kind::Page},
    {"surveyMonkeySignUpUrl", &Settings::surveyMonkeySignUpUrl, Kind::Page},
    {"eventbriteSignUpUrl", &Settings::eventbriteSignUpUrl, Kind::Page},
    {"shopifySignUpUrl", &Settings::shopifySignUpUrl, Kind::Page},
    {"typeformSignUpUrl", &Settings::typeformSignUpUrl, Kind::Page},
    {"issuuSignUpUrl", &Settings::issuuSignUpUrl, Kind::Page},
    {"setmoreSignUpUrl", &Settings::setmoreSignUpUrl, Kind::Page},
    {"slidoSignUpUrl", &Settings::slidoSignUpUrl, Kind::Page},
    {"calendlySignUpUrl", &Settings::calendlySignUpUrl, Kind::Page},
    {"calendarWizSignUpUrl", &Settings::calendarWizSignUpUrl, Kind::Page},
    {"shopifyExampleUrl", &Settings::shopifyExampleUrl, Kind::Page},
};

constexpr Setting<int> ports[] = {
    {"probePort", &Settings::probePort},
    {"localBackendPort", &Settings::localBackendPort},
};

constexpr Setting<bool> flags[] = {
    {"debug", &Settings::debug},
    {"targetChineseMarket", &Settings::targetChineseMarket},
    {"simulator", &Settings::simulator},
};

template <class Entry, std::size_t count>
const Entry* find(const Entry (&table)[count], std::string_view key) {
  // The tables are constants of the whole program, so the pointer stays valid. Null lets assign()
  // try the next table.
  const auto found = std::ranges::find(table, key, &Entry::key);
  return found == std::end(table) ? nullptr : found;
}

/// Answers what is wrong, if anything is. The value is never quoted, since it may be a secret.
std::optional<std::string> assign(Settings& settings, std::string_view key, const Json& value) {
  if (const auto* text = find(texts, key)) {
    if (!value.is_string()) return "must be a text";
    const auto& given = value.get_ref<const std::string&>();
    if (const auto need = unmetNeed(text->kind, given)) return "must be " + *need;
    const bool isHost = text->kind == Kind::MakersHost || text->kind == Kind::Service;
    // Only hosts lose their closing slashes. A page is kept as written, because nothing says that
    // its address means the same without one.
    settings.*text->field = isHost ? withoutClosingSlash(given) : given;
  } else if (const auto* port = find(ports, key)) {
    // Unsigned rules out negative numbers and fractions, and the upper limit is checked before the
    // value is narrowed to int.
    if (!value.is_number_unsigned() || value > highestPort) return "must be a port number";
    settings.*port->field = value.get<int>();
  } else if (const auto* flag = find(flags, key)) {
    if (!value.is_boolean()) return "must be true or false";
    settings.*flag->field = value.get<bool>();
  } else {
    return "is not a setting";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Settings::useBackend(std::string_view url) {
  // Checked as a service, so an empty address is refused too, and checked before anything is
  // cleared, so a refusal leaves the settings as they were.
  if (const auto need = unmetNeed(Kind::Service, url)) return fmt::format("The backend must be {}.", *need);
  for (const auto& text : texts) {
    if (text.kind == Kind::MakersHost) (this->*text.field).clear();
  }
  // useLocalBackend() fills only what is empty, so the probe host has to be cleared along with the
  // others to follow the new backend.
  probeHost.clear();
  useLocalBackend(url);
  return std::nullopt;
}

bool Settings::needsLocalBackend() const {
  return probeHost.empty() || std::ranges::any_of(texts, [this](const TextSetting& text) {
           return text.kind == Kind::MakersHost && (this->*text.field).empty();
         });
}

void Settings::useLocalBackend(std::string_view url) {
  for (const auto& text : texts) {
    // A host that settings.json has set is kept; only the gaps are filled.
    std::string& value = this->*text.field;
    if (text.kind == Kind::MakersHost && value.empty()) value = withoutClosingSlash(url);
  }
  if (probeHost.empty()) {
    // The address must be one that originOf() accepts, or value() throws. Host and port are
    // replaced together: a probePort set without a probeHost gives way to the backend's port.
    const Origin origin = originOf(url).value();
    probeHost = origin.host;
    probePort = origin.port;
  }
}

std::variant<Settings, std::string> loadSettings(const Path& dataFolder) {
  const Path file = dataFolder / "settings.json";
  Settings settings;
  // With an error code, exists() doesn't throw; a file whose presence can't be determined counts
  // as absent, and the defaults apply.
  if (std::error_code error; !std::filesystem::exists(file, error)) return settings;

  // A file that can't be read becomes an empty text, which isn't valid JSON, so it ends in the
  // same message as a malformed one.
  const auto stored = parseJson(readFile(file).value_or(""));
  if (!stored || !stored->is_object()) return fmt::format("{} must hold one JSON object.", file.string());
  for (const auto& [key, value] : stored->items()) {
    // The first fault ends the loading, and the values assigned before it are dropped with the
    // local settings.
    if (const auto fault = assign(settings, key, value)) {
      return fmt::format("{}: \"{}\" {}.", file.string(), key, *fault);
    }
  }
  return settings;
}

}  // namespace zelvo
