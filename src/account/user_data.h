// The account of the person who uses the builder, kept scrambled in "userdata.txt", and the operations that
// sign in to it and change it.
#pragma once

#include <optional>
#include <string>

#include "account/backend_reply.h"
#include "account/completion.h"
#include "account/operation.h"
#include "account/request_params.h"
#include "base/data_table.h"
#include "document/image_data.h"
#include "document/stored_object.h"

namespace zelvo {

struct Account;

enum class AccountStatus { UserAndDeviceAuthorized = 1, DeviceTokenMissing, UserAndDeviceNotAuthorized };

struct SocialSignUp {
  std::string email;
  std::string network;
  std::string secret;
  std::string data;
};

class UserData : private StoredObject {
 public:
  /// Where pictures go that belong to no app, in the documents directory.
  static constexpr const char* userAssetsFolder = "UserAssets";

  explicit UserData(Account& account);

  /// On Apple devices, asks the backend to confirm this version: now, and at every resume.
  void start();
  /// After a failure the user is alerted.
  void save() const;

  AccountStatus getStatus() const;
  bool isSignedIn() const { return getStatus() == AccountStatus::UserAndDeviceAuthorized; }
  /// The pairs that every request about the account begins with, followed by `more`; nothing while signed
  /// out.
  std::optional<RequestParams> getCredentials(const RequestParams& more = {}) const;
  std::optional<std::string> getUserGuid() const { return member("UserGuid").asText(); }
  std::optional<std::string> getDeviceToken() const { return member("DeviceToken").asText(); }
  std::optional<std::string> getUserEmail() const { return member("UserEmail").asText(); }

  // These show the loading gear.
  void registerUser(const std::string& email, const std::string& password, Lifetime lifetime,
                    Completion done);
  void registerUserWithSocial(const SocialSignUp& signUp, Lifetime lifetime, Completion done);
  void UserDeviceLogin(const std::string& userName, const std::string& password, Lifetime lifetime,
                       Completion done);
  void resetPassword(const std::string& email, Lifetime lifetime, Completion done);
  void updatePassword(const std::string& userName, const std::string& password, const std::string& resetId,
                      Lifetime lifetime, Completion done);
  void UserIdVerificationCheck(const std::string& userName, Lifetime lifetime, Completion done);

  /// Changes the e-mail address. While signed out nothing happens, and `done` isn't called.
  void ChangeUserData(const std::string& email, Lifetime lifetime = {}, Completion done = {});
  /// Quietly refreshes what the backend knows of the account.
  void synchronise();

  /// Whether the app must behave as it does while a store reviews it.
  bool isAppleReview() const;

  void scheduleHelpReminder();
  void removeHelpReminder();

  // What others keep here. Each setter saves.
  /// How many previews are left until the rate prompt: it asks at 1, and never again at 0.
  std::optional<long long> getAskAgainIn() const { return member("ask_again_in").asNumber(); }
  void setAskAgainIn(long long previews) { store("ask_again_in", previews); }
  bool refusesRateRequest() const { return static_cast<bool>(member("no_rate_request")); }
  std::optional<ImageData> getBrandingLogo() const;
  /// The picture must have been uploaded.
  void setBrandingLogo(const std::optional<ImageData>& logo);
  std::optional<std::string> getFacebookToken() const { return member("facebookToken").asText(); }
  void setFacebookToken(const std::string& token) { store("facebookToken", token); }

 private:
  UserData(Account& account, DataTable file);

  void store(std::string_view key, FieldValue value);
  void signIn(Operation operation, RequestParams params, Lifetime lifetime, Completion done);
  void setUserInfo(const BackendReply& reply);
  void checkVersion();
  const char* languageCode() const;

  Account& account_;
  DataTable file_;
  bool versionConfirmed_ = false;
};

}  // namespace zelvo
