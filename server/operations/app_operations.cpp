// Registering, uploading, publishing and deleting an app.
#include <algorithm>

#include "base/json.h"
#include "base/text.h"
#include "base/zip.h"
#include "server/operations/call.h"

namespace zelvo::server {
namespace {

// In bytes, 8 MiB. It bounds a document sent as text and also what an archive may unpack to.
constexpr std::size_t documentLimit = 8 << 20;
// Bytes, not characters. A longer app name is refused, while a longer category or language is cut
// to fit.
constexpr std::size_t nameLimit = 200;
constexpr std::size_t messageLimit = 2000;
// About ten years.
constexpr long long longestValidityDays = 3660;
// The one type that a client can ask for by number; others are ignored.
constexpr int whiteLabelType = 2;

// Category, icon and document address are left out while the app has none, so a client must expect
// those keys to be missing.
Json describe(const App& app, const Addresses& addresses) {
  Json entry = {{"UserAppGuid", app.guid},
                {"AppName", app.info.name},
                {"Language", app.info.language},
                {"AppTypeId", app.info.type},
                {"AppStatusId", static_cast<int>(app.status)},
                {"Published", app.online},
                {"AppleReview", false},
                {"Version", app.version},
                {"TotalViews", app.totalViews},
                {"LastUpdatedUTC", app.updated},
                {"AssetsPathUrl", addresses.preview(app)},
                {"AppPreviewURL", addresses.preview(app)},
                {"AppURL", addresses.published(app)}};
  if (!app.info.category.empty()) entry["AppCategory"] = app.info.category;
  if (!app.icon.thumbnail.empty()) entry["AppIconUrl"] = addresses.draftFile(app, paths::iconThumbnail);
  if (app.status != AppStatus::Registered) {
    entry["AppManifestURL"] = addresses.draftFile(app, paths::document);
  }
  return entry;
}

/// A phone keeps an entry of the list as its record of the app, where three values have other names.
Json listEntry(const App& app, const Addresses& addresses) {
  Json entry = describe(app, addresses);
  entry["AppPreviewUrl"] = addresses.preview(app);
  entry["AppVersionNumber"] = app.version;
  if (!app.info.category.empty()) entry["category_id"] = app.info.category;
  return entry;
}

// The common end of both ways to upload a document. The limit is checked before parsing, and only
// a JSON object is accepted, not an array or a bare value.
Json storeDocument(Call& call, const std::string& text) {
  if (text.size() > documentLimit) return refusal(ErrorCode::TooLarge);
  const auto document = parseJson(text);
  if (!document || !document->is_object()) return refusal(ErrorCode::InvalidDocument);
  // Written afresh, so that what is stored is strict JSON and can go into a page as it is.
  call.store.apps.setDocument(call.app, toJsonText(*document));
  call.store.apps.touch(call.app);
  return appReply(call);
}

}  // namespace

// Reads the app from the store again, because `call.app` still holds the values from before the
// operation wrote. The app must exist: `value` throws if it isn't found, so this can't answer for
// a deleted one.
Json appReply(Call& call) {
  return success(describe(call.store.apps.find(AppKey::Guid, call.app.guid).value(), call.store.addresses));
}

// Creates an app or changes one, depending on whether the request named any. It starts from the
// present info, so that fields which the request leaves out keep their values.
Json setAppInfo(Call& call) {
  AppInfo info = call.app.info;
  info.name = call["AppName"];
  if (info.name.empty() || info.name.size() > nameLimit) return refusal(ErrorCode::InvalidAppName);
  // An empty value or "nil" counts as not given, so a category or language can be replaced here
  // but not cleared.
  const auto takeIfGiven = [&](std::string& field, std::string_view key) {
    if (const std::string value = call.optional(key); !value.empty()) field = cutToBytes(value, nameLimit);
  };
  takeIfGiven(info.category, "AppCategory");
  takeIfGiven(info.language, "Language");
  // Text that isn't a number gives an empty optional, which equals no type. The type can be raised
  // to this one but isn't taken back by another number.
  if (parseInteger(call["AppTypeId"]) == whiteLabelType) info.type = whiteLabelType;

  // `authorise` leaves the id empty when the request names no app.
  if (call.app.guid.empty()) {
    // The new id goes into `call.app`, where `appReply` looks for it.
    call.app.guid = call.store.apps.create(call.account.guid, info);
  } else {
    call.store.apps.setInfo(call.app, info);
  }
  return appReply(call);
}

Json listApps(Call& call) {
  Json entries = Json::array();
  for (const App& app : call.store.apps.ownedBy(call.account.guid)) {
    entries.push_back(listEntry(app, call.store.addresses));
  }
  return success({{"HasApps", !entries.empty()}, {"UserApps", entries}});
}

Json setDocument(Call& call) {
  return storeDocument(call, call["AppManifest"]);
}

Json setZippedDocument(Call& call) {
  // An archive that can't be unpacked counts as one without entries and is refused below as an
  // invalid document. The added slash lets "manifest.json" and "site/manifest.json" match but not
  // "old-manifest.json"; the first match is taken.
  const auto entries = zip::uncompress(call.file("Zip"), documentLimit).value_or(std::vector<zip::Entry>());
  // The document may lie in a folder of the archive. Its name is only compared, never used as a path.
  const auto document = std::ranges::find_if(
      entries, [](const zip::Entry& entry) { return ("/" + entry.name).ends_with("/manifest.json"); });
  if (document == entries.end()) return refusal(ErrorCode::InvalidDocument);
  return storeDocument(call, document->bytes);
}

Json publishApp(Call& call) {
  // An app stays Registered until it has a document, so there would be nothing to show.
  if (call.app.status == AppStatus::Registered) return refusal(ErrorCode::NoDocument);
  call.store.apps.publish(call.app);
  return appReply(call);
}

Json withdrawApp(Call& call) {
  call.store.apps.withdraw(call.app);
  return appReply(call);
}

Json deleteApp(Call& call) {
  // Gathered before the app is removed, while the store can still tell which pictures belong to
  // it.
  call.obsoletePictures = call.store.pictures.namesOf(call.app.guid);
  call.store.apps.remove(call.app);
  return success();
}

Json addAppMessage(Call& call) {
  const std::string text = call["Message"];
  const auto days = parseInteger(call["DaysValid"]);
  // Zero passes here and is raised to one day below; only a missing, unreadable or negative number
  // is refused.
  if (text.empty() || !days || *days < 0) return refusal(ErrorCode::MalformedRequest);
  if (text.size() > messageLimit) return refusal(ErrorCode::TooLarge);
  // A message that ends on the day it starts comes with 0 days.
  call.store.apps.addMessage(call.app, text, static_cast<int>(std::clamp(*days, 1LL, longestValidityDays)));
  return success();
}

}  // namespace zelvo::server
