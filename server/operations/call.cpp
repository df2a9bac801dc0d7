/*
 * Checks who is calling and which app they mean, reads form values and files, and builds the two
 * shapes of reply, told apart by "result".
 */
#include "server/operations/call.h"

#include "base/json.h"

namespace zelvo::server {

std::optional<ErrorCode> Call::authorise() {
  if (access == Access::Anyone) return std::nullopt;
  const auto signedIn = store.accounts.withDevice((*this)["UserGuid"], (*this)["DeviceToken"]);
  if (!signedIn) return ErrorCode::NotSignedIn;
  account = *signedIn;

  const std::string guid = optional("UserAppGuid");
  // With AccountOrApp, no id means no app and passes; with App, an empty id goes on to the lookup.
  if (access == Access::Account || (access == Access::AccountOrApp && guid.empty())) return std::nullopt;
  const auto named = store.apps.find(AppKey::Guid, guid);
  // One answer for both cases, so a caller can't learn which ids exist.
  if (!named || named->account != account.guid) return ErrorCode::UnknownApp;
  app = *named;
  return std::nullopt;
}

std::string Call::optional(std::string_view key) const {
  const std::string value = request.form[key];
  return value == "nil" ? "" : value;
}

std::string_view Call::file(const std::string& name) const {
  const auto found = request.files.find(name);
  return found == request.files.end() ? std::string_view("") : found->second;
}

Json success() {
  return success(Json::object());
}

Json success(Json members) {
  // Set last, so it replaces any "result" among the members.
  members["result"] = true;
  return members;
}

Json refusal(ErrorCode code) {
  return {{"result", false}, {"ErrorCode", static_cast<int>(code)}};
}

}  // namespace zelvo::server
