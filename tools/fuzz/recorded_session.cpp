/*
 * Takes an account through a fixed series of errands against a backend behind a relay, and keeps
 * each request with its reply under the name of its errand. Before each errand the documents are
 * copied aside, so that repeat() can later start it from the same local state. The constructor and
 * repeat() both go through run(), which makes a new account, starts the errand and waits for its
 * one result. Values that belong to this session can be exchanged for fixed names and back.
 */
#include "fuzz/recorded_session.h"

#include <algorithm>

#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/user_data.h"
#include "base/json.h"
#include "base/text.h"
#include "desktop/device_profile.h"
#include "document/manifest_controller.h"
#include "engine/bitmap.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

constexpr const char* email = "ada@example.com";
constexpr const char* password = "secret123";
constexpr int photoSide = 24;

// The ending of the name chooses the format: ".png" gives a PNG, anything else a JPEG. The file
// lands in the temporary folder, and the result carries just its name.
Filetable newPhoto(Account& account, const std::string& name) {
  const Bitmap photo =
      Bitmap::load(resourceFolder() / "tests/journeys/photos/cup.svg").value().scaled(photoSide, photoSide);
  const Path file = account.frame.folders.temporary / name;
  if (!(name.ends_with(".png") ? photo.savePng(file) : photo.saveJpeg(file))) {
    throw DriverError("can't write " + name);
  }
  return {.filename = name};
}

// Goes straight to the API with the current app's parameters added, so an app must have been
// selected. The callback keeps its own copy of done, as the reply may come after this returns.
void send(Account& account, Operation operation, const RequestParams& params, const Completion& done) {
  account.API.send(operation, account.APPSLIST.getApp()->requestParams(params), account,
                   [done](const BackendReply& reply) { done(reply.succeeded()); });
}

// A plain function pointer is enough, since the lambdas below capture nothing, and it lets the
// table be constexpr.
struct Errand {
  std::string_view name;
  void (*start)(Account&, Completion);
};

// The order matters: each errand builds on what those before it left, as the app made by "create"
// is what "upload" and "publish" work on. A name is also that of a folder in scratch_, so it has
// to be unique and can't be "data", which holds the phone's own files.
constexpr Errand errands[] = {
    {"register", [](Account& account,
                    Completion done) { account.userData.registerUser(email, password, account, done); }},
    {"login", [](Account& account,
                 Completion done) { account.userData.UserDeviceLogin(email, password, account, done); }},
    {"reset",
     [](Account& account, Completion done) { account.userData.resetPassword(email, account, done); }},
    {"address",
     [](Account& account, Completion done) { account.userData.ChangeUserData(email, account, done); }},
    {"create",
     [](Account& account, Completion done) {
       account.APPSLIST.registerOrUpdateApp({"Bakery", "business", "en"}, account, done);
     }},
    {"upload",
     [](Account& account, Completion done) {
       account.manifestController.saveManifest();
       account.APPSLIST.SetAppManifest(account, done);
     }},
    {"icon", [](Account& account,
                Completion done) { account.APPSLIST.setIcon(newPhoto(account, "icon.jpg"), account, done); }},
    {"picture",
     [](Account& account, Completion done) {
       ImageData picture(newPhoto(account, "photo.png"));
       // The thumbnail is 12 pixels wide, half of the photo.
       picture.addThumbnail(photoSide / 2, newPhoto(account, "small.jpg"));
       picture.uploadAndCreateThumbnails(
           account.images, {}, account,
           [done](const ImageUploadResult& result) { done(result.completed()); });
     }},
    {"publish",
     [](Account& account, Completion done) {
       account.APPSLIST.publishApp(
           account, [done](PublishResult result) { done(result == PublishResult::Published); });
     }},
    {"rename", [](Account& account,
                  Completion done) { account.APPSLIST.registerOrUpdateApp({"Buns"}, account, done); }},
    {"message", [](Account& account,
                   Completion done) { account.APPSLIST.sendNotification("Fresh bread", 3, account, done); }},
    {"qr",
     [](Account& account, Completion done) {
       send(account, Operation::GetQRCode, {{"url", "example.com"}}, done);
     }},
    {"bars",
     [](Account& account, Completion done) {
       send(account, Operation::GetBarCode, {{"code", "1234567"}, {"barcodetype", "ean8"}}, done);
     }},
    {"resume",
     [](Account& account, Completion done) {
       account.start();
       account.APPSLIST.GetAppInfo(account, done);
     }},
    {"edit-elsewhere",
     [](Account& account, Completion done) {
       // Bypasses manifestController, so the local document knows nothing of this manifest when
       // "synchronise" comes next.
       send(account, Operation::SetAppManifest, {{"AppManifest", R"({"description":"Newer"})"}}, done);
     }},
    {"synchronise", [](Account& account,
                       Completion done) { account.APPSLIST.synchronise(account, [done] { done(true); }); }},
    {"reset-icon", [](Account& account, Completion done) { account.APPSLIST.resetIcon(account, done); }},
};

Settings pointingAt(const std::string& url) {
  Settings settings;
  if (const auto fault = settings.useBackend(url)) throw DriverError(*fault);
  return settings;
}

void copyFolder(const Path& from, const Path& to) {
  // Copied onto existing files, the copy below would throw, and leftovers would mix two states.
  removePath(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

RecordedSession::RecordedSession()
    : phone_({.dataFolder = scratch_ / "data",
              .device = deviceProfile("android"),
              .user = DesktopPlatform::User::Script}),
      frame_(phone_.engine(), pointingAt(backend_.relay.url())) {
  // Only noted here, inside the event loop; run() throws it once the loop has settled.
  phone_.loop().uncaughtError.connect(frame_,
                                      [this](const UncaughtError& error) { uncaught_ = error.message; });
  backend_.relay.setScript([this](const test::ReceivedRequest& request) {
    // Held while the request is passed on, so requests are handled one at a time and recorded in
    // that order.
    const std::lock_guard lock(mutex_);
    return exchanges_.emplace_back(Exchange{errand_, request, backend_.pass(request)}).reply;
  });
  for (const Errand& errand : errands) {
    const std::string name(errand.name);
    {
      // Released before run(), whose requests need the same lock in the script above.
      const std::lock_guard lock(mutex_);
      errand_ = name;
    }
    // Has to come before the errand runs, as repeat() wants the documents from before it.
    copyFolder(frame_.folders.documents, scratch_ / name);
    if (!run(name)) throw DriverError("the errand " + name + " failed with a sound backend");
  }
  backend_.passAll();

  // Read after the last errand, because the addresses, identifiers and token come into being along
  // the way. A missing one throws.
  const App& app = *account_->APPSLIST.getApp();
  names_ = {{"$preview", getFilenameFromUrl(app.getPreviewUrl().value()).value()},
            {"$public", getFilenameFromUrl(app.getWebAppUrl()).value()},
            {"$app", app.getUserAppGuid()},
            {"$user", account_->userData.getUserGuid().value()},
            {"$token", account_->userData.getDeviceToken().value()},
            {"$root/", backend_.relay.url() + '/'}};
}

bool RecordedSession::knows(const std::string& errand) {
  return std::ranges::find(errands, errand, &Errand::name) != std::end(errands);
}

// The name must be one that knows() accepts. The account goes first, so that none is at work on
// the documents while they are replaced; run() then makes a new one from the restored files. Only
// the local documents are put back here.
bool RecordedSession::repeat(const std::string& errand) {
  account_.reset();
  copyFolder(scratch_ / errand, frame_.folders.documents);
  return run(errand);
}

void RecordedSession::restart() {
  account_.reset();
  account_.emplace(frame_);
  AppsList& apps = account_->APPSLIST;
  // Without any app a new one is begun, otherwise the first is selected.
  apps.empty() ? apps.newApp() : void(apps.appSelected(apps.apps().front()->getUserAppGuid()));
}

// Answers whether the errand succeeded, and throws if it left an uncaught error or didn't report
// exactly once.
bool RecordedSession::run(const std::string& errand) {
  const auto known = std::ranges::find(errands, errand, &Errand::name);
  if (known == std::end(errands)) throw DriverError("there is no errand " + errand);
  restart();
  // A list instead of a flag, so that no report and a second report both show: two successes are
  // still an error. The callback refers to this local list, so it must be called before run()
  // returns.
  std::vector<bool> results;
  phone_.loop().dispatch(
      [&] { known->start(*account_, [&](bool succeeded) { results.push_back(succeeded); }); });
  driver_.settle();
  // Closing an alert may bring up another or let the errand go on, so the phone settles again
  // after each.
  for (; driver_.sees("#alert_1"); driver_.settle()) driver_.back();
  if (uncaught_) throw DriverError("uncaught error: " + *uncaught_);
  if (results.size() != 1) throw DriverError("the errand didn't end exactly once");
  return results.front();
}

// Finds each value both plain and escaped, as it stands inside a form or another address, and puts
// the same name for either.
std::string RecordedSession::withNames(std::string text) const {
  for (const auto& [name, value] : names_) {
    text = replaceAll(replaceAll(text, value, name), urlEscape(value), name);
  }
  return text;
}

// Puts the plain value for each name, also where withNames() had found the escaped one.
std::string RecordedSession::withValues(std::string text) const {
  for (const auto& [name, value] : names_) text = replaceAll(text, name, value);
  return text;
}

}  // namespace zelvo
