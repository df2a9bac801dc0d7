/*
 * Wraps one stored record with the rules for changing it, and ties it to the app's folder on the
 * device. State from the backend enters through setAppInfo() and setUploadInfo(), and a change of
 * publication or date carries through to the reminder. The icon and the document are looked for in
 * the folder first and downloaded when they are missing. An answer may come after the app has left
 * the list, so the handlers that touch the record hold it weakly and test it first.
 */
#include "account/app.h"

#include <array>

#include <fmt/core.h>

#include "account/account.h"
#include "account/backend_communication_controller.h"
#include "account/document_download.h"
#include "account/notifications_handler.h"
#include "account/user_data.h"
#include "base/calendar.h"
#include "base/json.h"
#include "base/text.h"
#include "document/manifest.h"
#include "engine/engine.h"
#include "frame/download.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/settings.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

constexpr Duration reminderDelay = 48h;
/// With fewer, the reminder is to finish the app rather than to publish it.
constexpr int linksWorthPublishing = 3;
constexpr int firstStatusAfterDraft = 11;
// With "App-" in front, the name of a folder has at most 132 bytes.
constexpr std::size_t longestId = 128;

struct InfoKey {
  std::string_view reply;
  std::string_view record;
};

// The names differ in places: a reply's Version is stored as AppVersionNumber, which
// getAppVersionNumber() reads.
constexpr auto appInfoKeys = std::to_array<InfoKey>({{"Published", "Published"},
                                                     {"AppPreviewURL", "AppPreviewUrl"},
                                                     {"AppURL", "AppURL"},
                                                     {"AppStatusId", "AppStatusId"},
                                                     {"Version", "AppVersionNumber"},
                                                     {"TotalViews", "TotalViews"},
                                                     {"AppleReview", "AppleReview"}});

// A message with missing members is still read, with 0 or the empty text in their place.
PushMessage readPushMessage(const Json& stored) {
  return {.startDate = integerAt(stored, "startDate").value_or(0),
          .time = integerAt(stored, "time").value_or(0),
          .endDate = integerAt(stored, "endDate").value_or(0),
          .message = stringAt(stored, "message").value_or("")};
}

/// Only so that a record can be read into the base class.
struct Record : StoredObject {
  explicit Record(const Json& stored) : StoredObject(stored, {}) {}
};

}  // namespace

std::optional<AppId> App::idOf(const Json& record) {
  // AppGuid is tried when UserAppGuid is absent or null. A UserAppGuid that is there but unusable
  // gives nothing, even beside a good AppGuid.
  const auto id = stringAt(record, memberAt(record, "UserAppGuid").is_null() ? "AppGuid" : "UserAppGuid");
  return id && isPlainName(*id) && id->size() <= longestId ? id : std::nullopt;
}

App::App(Account& account, const Json& record)
    : StoredObject(record, {}), account_(account), id_(idOf(record).value()) {
  setDefaults();
}

void App::setDefaults() {
  setTag("App");
  // Stored under this name even when the id came as AppGuid, so the saved record has one form.
  setMember("UserAppGuid", id_);
  const Json defaults{{"LastUpdatedUTC", account_.frame.loop.date()},
                      {"Published", false},
                      {"AppleReview", false},
                      {"Notifications", Json::array()},
                      {"AppStatusId", 0},
                      {"numberOfLinks", 0}};
  for (const auto& [key, value] : defaults.items()) {
    // Fills gaps alone, so a record read back keeps the values it was saved with.
    if (!member(key)) setMember(key, FieldValue::fromJson(value));
  }
}

std::optional<std::string> App::textOf(std::string_view key) const {
  const auto text = member(key).asText();
  return text != "" ? text : std::nullopt;
}

void App::copyMember(std::string_view key, const Json& reply, std::string_view replyKey) {
  // Overwrites even when the reply lacks the key: memberAt() then gives null, and the old value is
  // gone.
  setMember(key, FieldValue::fromJson(memberAt(reply, replyKey)));
}

std::optional<RequestParams> App::requestParams(const RequestParams& more) const {
  return account_.userData.getCredentials(joined({{"UserAppGuid", id_}}, more));
}

std::string App::getDate(const std::string& format) const {
  const std::time_t time = lastUpdatedUtc();
  const std::tm local = localParts(time);
  // Replaced before strftime() sees it, which would name the month in the language of the C
  // locale. In March and in English, "%B %d, %Y" becomes "March %d, %Y".
  const std::string pattern = replaceAll(format, "%B", account_.frame.translations.getMonth(time));
  std::array<char, 256> text{};
  // strftime() returns 0 when the text doesn't fit in the array, and the result is then empty.
  return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &local)};
}

void App::setDate(std::optional<std::time_t> time) {
  setMember("LastUpdatedUTC", time.value_or(account_.frame.loop.date()));
  setReminder();
}

void App::setReminder() {
  // Comes before the check, so that a published app loses the reminder it had, and before the new
  // id overwrites the old one, which is needed to cancel it.
  cancelReminder();
  if (isPublished()) return;
  const char* text = getNumberOfLinks() >= linksWorthPublishing ? "dont_forget_to_publish_your_app"
                                                                : "dont_forget_to_finish_your_app";
  setMember("reminder", account_.notifications.scheduleRemainder(reminderDelay, text));
}

void App::cancelReminder() {
  account_.notifications.cancelReminder(textOf("reminder"));
  setMember("reminder", {});
}

std::string App::getStatusStringId() const {
  // A status from 0, the default, to 10 is a draft even with Published set. From 11 on, that flag
  // decides.
  if (getStatusId() < firstStatusAfterDraft) return "draft";
  return isPublished() ? "online" : "offline";
}

bool App::getAppReviewStatus() const {
  return account_.userData.isAppleReview() || isSet("AppleReview");
}

std::string App::getAppVersionNumber() const {
  const FieldValue number = member("AppVersionNumber");
  return number ? number.text() : "1";
}

std::string App::getWebAppUrl() const {
  return textOf("AppURL").value_or(account_.frame.settings.webSiteUrl);
}

void App::setAppInfo(const Json& reply) {
  for (const InfoKey& key : appInfoKeys) copyMember(key.record, reply, key.reply);
  const auto category = stringAt(reply, "AppCategory");
  // Unlike the members copied above, the category survives a reply that lacks it, as it does the
  // values "off" and "not".
  if (category && category != "off" && category != "not") setCategoryId(category);
  // Reads the flag copied a moment ago, so the reply that reports the app as published also ends
  // its reminder.
  if (isPublished()) cancelReminder();
}

bool App::setUploadInfo(const Json& reply) {
  // Either spelling of the key is accepted. With both in the reply, AppManifestURL is the one
  // read.
  const auto document =
      stringAt(reply, reply.contains("AppManifestURL") ? "AppManifestURL" : "AppManifestUrl");
  if (document.value_or("").empty()) return false;
  setMember("AppManifestURL", document);
  copyMember("AppPreviewUrl", reply, "AppPreviewURL");
  copyMember("AppURL", reply, "AppURL");
  copyMember("AppleReview", reply, "AppleReview");
  return true;
}

void App::replaceWith(const Json& entry) {
  // The reminder is this device's own, and could never be cancelled once its id was gone.
  const FieldValue reminder = member("reminder");
  // Assigns the base part alone. The account, id_ and scope_ stay, so whoever holds this app
  // weakly keeps it.
  StoredObject::operator=(Record(entry));
  setMember("reminder", reminder);
  setAppInfo(entry);
  // Comes last, because setAppInfo() clears what the entry lacks: a missing AppStatusId, for one,
  // goes back to 0.
  setDefaults();
}

void App::synchronise(Lifetime lifetime, Completion done) {
  account_.API.send(
      Operation::GetAppInfo, requestParams(), account_,
      [app = Weak(*this), done = guarded(lifetime, std::move(done))](const BackendReply& reply) {
        // The request is tied to the account, so the state is taken even if the asker has gone. An
        // app that has left the list counts as a failure.
        if (app && reply.succeeded()) app->setAppInfo(reply.json());
        done(app && reply.succeeded());
      });
}

Json App::storedNotifications() const {
  const FieldValue stored = member("Notifications");
  // Anything but an array is read as an empty list, which newNotification() then replaces with a
  // proper one.
  return stored.json().is_array() ? stored.json() : Json::array();
}

std::vector<PushMessage> App::getNotificationsList() const {
  std::vector<PushMessage> messages;
  for (const Json& stored : storedNotifications()) messages.push_back(readPushMessage(stored));
  return messages;
}

void App::newNotification(const PushMessage& message) {
  Json stored = storedNotifications();
  stored.push_back({{"startDate", message.startDate},
                    {"time", message.time},
                    {"endDate", message.endDate},
                    {"message", message.message}});
  setMember("Notifications", FieldValue::fromJson(std::move(stored)));
}

std::optional<PushMessage> App::deleteNotification(int position) {
  Json stored = storedNotifications();
  // Position 1 is element 0. With three messages, 3 removes element 2, while 0 and 4 change
  // nothing.
  if (position < 1 || position > std::ssize(stored)) return std::nullopt;
  PushMessage removed = readPushMessage(stored[position - 1]);
  stored.erase(position - 1);
  setMember("Notifications", FieldValue::fromJson(std::move(stored)));
  return removed;
}

IconState App::verifyIcon() const {
  const auto url = getIconUrl();
  // The address decides first: without one, or with the standard one, a thumbnail left in the
  // folder is ignored.
  if (!url || url == account_.frame.settings.defaultIconUrl()) return IconState::Default;
  return filePathExists(getFolder() / thumbnailName) ? IconState::User : IconState::Missing;
}

Filetable App::getIconThumbnail() const {
  if (verifyIcon() == IconState::User) return fileInFolder(thumbnailName);
  return {Directory::Resource, defaultIcon};
}

void App::getFullSizeIcon(Lifetime lifetime, std::function<void(std::optional<Filetable>)> done) const {
  done = guarded(lifetime, std::move(done));
  // Missing is let through, because it speaks of the thumbnail and this is another file.
  if (verifyIcon() == IconState::Default) return done(std::nullopt);
  account_.frame.imageUtility.getImage(
      account_, {.url = getFullSizeIconUrl(), .filename = fileInFolder(fullSizeIconName).filename},
      std::move(done));
}

std::string App::getFullSizeIconUrl() const {
  // The version makes a new address for each version of the app: version 3 ends in
  // "icon-512x512.jpg?v=3".
  return fmt::format("{}/{}?v={}", getAssetsPathUrl().value_or(""), fullSizeIconName,
                     urlEscape(getAppVersionNumber()));
}

void App::fetchThumbnail(Callback done) const {
  if (verifyIcon() != IconState::Missing) return done();
  // The address can be dereferenced, since verifyIcon() answers Missing only where there is one.
  // `done` runs after a failure too, without being told of it.
  downloadFile(account_.frame, account_,
               {.url = *getIconUrl(), .filename = fileInFolder(thumbnailName).filename, .showsGear = false},
               [done = std::move(done)](bool) { done(); });
}

void App::deleteAppFolder() const {
  // A write that is still under way, or one that failed and is kept, would bring the folder back.
  account_.frame.engine.storage.forget(getFolder());
  account_.frame.engine.storage.finish();
  removePath(getFolder());
}

void App::deleteIconFiles() const {
  // With its thumbnail gone, an app that has its own icon becomes Missing, and the next
  // fetchThumbnail() downloads it afresh.
  for (const char* name : {thumbnailName, fullSizeIconName}) removePath(getFolder() / name);
}

Json App::loadManifest() const {
  // A document that can't be loaded and one that isn't an object both become null, which
  // hasManifest() takes for none.
  Json document = manifestTable().load().value_or(Json());
  return document.is_object() ? std::move(document) : Json();
}

bool App::hasManifest() const {
  return !loadManifest().is_null();
}

bool App::storeManifest(const Json& document) const {
  std::error_code error;
  // Must be worked out before the write, after which the file is readable again.
  const bool replacesUnreadable =
      std::filesystem::exists(getFolder() / Manifest::fileName, error) && !hasManifest();
  const WriteResult written = manifestTable().saveNow(document);
  if (!written) account_.frame.showWriteFailure(written);
  // The phone's own work may have been newer than the backend's copy.
  if (written && replacesUnreadable) account_.frame.showTranslatedAlert("document_replaced");
  return static_cast<bool>(written);
}

void App::checkManifest(Lifetime lifetime, std::function<void(ManifestCheck)> done, bool showsGear) const {
  done = guarded(lifetime, std::move(done));
  if (hasManifest()) return done(ManifestCheck::Present);
  const auto url = getManifestUrl();
  if (!url) return done(ManifestCheck::Failed);
  downloadDocument(account_, {*url, showsGear}, [app = Weak(*this), done](const Json* document) {
    // One that has appeared meanwhile may have been edited already.
    if (app && app->hasManifest()) return done(ManifestCheck::Present);
    if (!app || !document) return done(ManifestCheck::Failed);
    if (!app->storeManifest(*document)) return done(ManifestCheck::NotStored);
    // Noted for a fetched document alone, once it is stored. One that was present already may hold
    // edits that the backend lacks.
    app->ledger().noteOnBackend(*document);
    done(ManifestCheck::Fetched);
  });
}

DataTable App::manifestTable() const {
  return DataTable(getFolder() / Manifest::fileName, DataTable::Form::Plain, account_.frame.engine.storage);
}

DocumentLedger App::ledger() const {
  return DocumentLedger(getFolder(), account_.frame.engine.storage);
}

Path App::getFolder() const {
  return account_.frame.folders.documents / getFolderName();
}

Filetable App::fileInFolder(const std::string& name) const {
  // The same place as getFolder() / name, but relative to the documents directory:
  // "App-ab12/icon-158x158.png" for the id "ab12".
  return {Directory::Documents, getFolderName() + '/' + name};
}

}  // namespace zelvo
