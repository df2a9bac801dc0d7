#include "account/user_data.h"

#include "account/account.h"
#include "account/backend_communication_controller.h"
#include "account/notifications_handler.h"
#include "base/calendar.h"
#include "base/json.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/translations.h"

namespace zelvo {
namespace {

constexpr Duration helpReminderDelay = 30min;

std::time_t reviewDeadline() {
  return localTime(2020, 10, 10, 12, 0);
}

ReplyHandler reportingSuccess(Completion done) {
  return [done = std::move(done)](const BackendReply& reply) { callIfSet(done, reply.succeeded()); };
}

}  // namespace

UserData::UserData(Account& account)
    : UserData(account, DataTable(account.frame.folders.documents / "userdata.txt",
                                  DataTable::Form::Scrambled, account.frame.engine.storage)) {}

UserData::UserData(Account& account, DataTable file)
    : StoredObject(file.load().value_or(Json()), {}), account_(account), file_(std::move(file)) {}

void UserData::start() {
  if (!account_.frame.device.isApple) return;
  checkVersion();
  account_.frame.platform.systemEvent.connect(account_, [this](SystemEvent event) {
    if (event == SystemEvent::Resume) checkVersion();
  });
}

void UserData::save() const {
  // A failure is told by the file service, and the record is still whole here for the next save.
  file_.save(toJson(), account_);
}

void UserData::store(std::string_view key, FieldValue value) {
  setMember(key, std::move(value));
  save();
}

AccountStatus UserData::getStatus() const {
  if (!getUserGuid()) return AccountStatus::UserAndDeviceNotAuthorized;
  return getDeviceToken() ? AccountStatus::UserAndDeviceAuthorized : AccountStatus::DeviceTokenMissing;
}

std::optional<RequestParams> UserData::getCredentials(const RequestParams& more) const {
  if (!isSignedIn()) return std::nullopt;
  return joined({{"UserGuid", getUserGuid()}, {"DeviceToken", getDeviceToken()}}, more);
}

const char* UserData::languageCode() const {
  return codeOf(account_.frame.translations.lg());
}

void UserData::registerUser(const std::string& email, const std::string& password, Lifetime lifetime,
                            Completion done) {
  signIn(Operation::UserRegistration,
         {{"UserEmail", email}, {"UserPassword", password}, {"langid", languageCode()}}, lifetime,
         std::move(done));
}

void UserData::registerUserWithSocial(const SocialSignUp& signUp, Lifetime lifetime, Completion done) {
  signIn(Operation::UserRegistration,
         {{"SocialNetwork", signUp.network},
          {"SocialSecret", signUp.secret},
          {"SocialData", signUp.data},
          {"UserEmail", signUp.email}},
         lifetime, std::move(done));
}

void UserData::UserDeviceLogin(const std::string& userName, const std::string& password, Lifetime lifetime,
                               Completion done) {
  signIn(Operation::UserDeviceLogin,
         {{"UserName", userName}, {"UserPassword", password}, {"langid", languageCode()}}, lifetime,
         std::move(done));
}

void UserData::signIn(Operation operation, RequestParams params, Lifetime lifetime, Completion done) {
  const auto answered = [this, done = guarded(lifetime, std::move(done))](const BackendReply& reply) {
    const auto user = reply.text("UserGuid");
    const auto token = reply.text("DeviceToken");
    if (!user || !token) return done(false);
    setMember("UserGuid", user);
    setMember("DeviceToken", token);
    setMember("langid", languageCode());
    setUserInfo(reply);
    makeFolder(account_.frame.folders.documents / userAssetsFolder);
    account_.notifications.sendToken();
    done(true);
  };
  account_.API.send(operation, std::move(params), account_, answered, underGear);
}

void UserData::setUserInfo(const BackendReply& reply) {
  store("UserEmail", reply.text("UserEmail"));
}

void UserData::resetPassword(const std::string& email, Lifetime lifetime, Completion done) {
  account_.API.send(Operation::ResetPasswordRequest, RequestParams{{"UserEmail", email}}, lifetime,
                    reportingSuccess(std::move(done)), underGear);
}

void UserData::updatePassword(const std::string& userName, const std::string& password,
                              const std::string& resetId, Lifetime lifetime, Completion done) {
  account_.API.send(Operation::UpdatePasswordRequest,
                    RequestParams{{"UserName", userName}, {"UserPassword", password}, {"UserGuid", resetId}},
                    lifetime, reportingSuccess(std::move(done)), underGear);
}

void UserData::UserIdVerificationCheck(const std::string& userName, Lifetime lifetime, Completion done) {
  account_.API.UserIdVerificationCheck(userName, lifetime, reportingSuccess(std::move(done)), underGear);
}

void UserData::ChangeUserData(const std::string& email, Lifetime lifetime, Completion done) {
  if (!isSignedIn()) return;
  account_.API.send(Operation::ChangeUserData,
                    getCredentials({{"LangId", languageCode()}, {"UserEmail", email}}), account_,
                    [this, done = guarded(lifetime, std::move(done))](const BackendReply& reply) {
                      if (reply.succeeded()) setUserInfo(reply);
                      done(reply.succeeded());
                    });
}

void UserData::synchronise() {
  account_.API.send(Operation::GetUserInfo, getCredentials(), account_, [this](const BackendReply& reply) {
    if (reply.succeeded()) setUserInfo(reply);
  });
}

void UserData::checkVersion() {
  account_.API.CheckAppVersion(account_,
                               [this](const BackendReply& reply) { versionConfirmed_ = reply.succeeded(); });
}

bool UserData::isAppleReview() const {
  const Frame& frame = account_.frame;
  return !frame.device.isAndroid && frame.loop.date() <= reviewDeadline() && !versionConfirmed_;
}

void UserData::scheduleHelpReminder() {
  // An earlier one could never be cancelled once its id was gone.
  removeHelpReminder();
  const auto id =
      account_.notifications.scheduleRemainder(helpReminderDelay, helpOfferKey, {{"key", helpOfferKey}});
  if (id) store("reminder", id);
}

void UserData::removeHelpReminder() {
  const auto id = member("reminder").asText();
  if (!id) return;
  account_.notifications.cancelReminder(id);
  store("reminder", {});
}

std::optional<ImageData> UserData::getBrandingLogo() const {
  return ImageData::read(member("branding_logo").json());
}

void UserData::setBrandingLogo(const std::optional<ImageData>& logo) {
  store("branding_logo", logo ? FieldValue::fromJson(logo->toJson()) : FieldValue());
}

}  // namespace zelvo
