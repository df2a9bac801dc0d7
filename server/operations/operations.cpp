/*
 * Looks the request's path up in a fixed table, checks the caller's rights and runs the function
 * found there, all inside one turn of the store. The reply's own "result" decides whether that
 * turn is committed, so an operation that refuses or throws ends without a commit. The JSON then
 * becomes a response with Status::Ok, even for a refusal, unless it holds a "RetryAfter".
 */
#include "server/operations/operations.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "base/json.h"
#include "base/text.h"
#include "server/operations/call.h"

namespace zelvo::server {
namespace {

constexpr std::string_view functionFolder = "/function/";
constexpr std::string_view pushRegistration = "/api/v1/players";
constexpr int protocolVersion = 1;

struct Operation {
  std::string_view path;
  Access access;
  Json (*run)(Call&);
};

// The entry's access is still checked before this runs, so a caller can be refused even though
// nothing is done here.
Json acknowledge(Call&) {
  return success();
}

Json tellVersion(Call&) {
  return success({{"Version", protocolVersion}});
}

// In lower case; the app's spelling of them varies.
constexpr Operation operations[] = {
    {"/function/userregistration", Access::Anyone, registerUser},
    {"/function/userdevicelogin", Access::Anyone, logIn},
    {"/function/passwordreset", Access::Anyone, requestPasswordReset},
    {"/function/passwordchange", Access::Anyone, changePassword},
    {"/function/useridverificationcheck", Access::Anyone, checkAddressIsFree},
    {"/function/changeuserdata", Access::Account, changeUserData},
    {"/function/getuserinfo", Access::Account, getUserInfo},
    {"/function/checkdevicetoken", Access::Account, acknowledge},
    {"/function/registerforpush", Access::Account, registerForPush},
    {pushRegistration, Access::Anyone, registerPushDevice},

    {"/function/setappinfo", Access::AccountOrApp, setAppInfo},
    {"/function/getappsforuser", Access::Account, listApps},
    {"/function/getappinfo", Access::App, appReply},
    {"/function/setappmanifest", Access::App, setDocument},
    {"/function/setappmanifestzip", Access::App, setZippedDocument},
    {"/function/publishapplication", Access::App, publishApp},
    {"/function/unpublishapplication", Access::App, withdrawApp},
    {"/function/deleteuserapp", Access::App, deleteApp},
    {"/function/setappnotification", Access::App, addAppMessage},

    {"/function/imageupload", Access::App, uploadAppPicture},
    {"/function/userimageupload", Access::Account, uploadPicture},
    {"/function/resizeimage", Access::AccountOrApp, resizePicture},
    {"/function/reseticon", Access::App, resetIcon},
    {"/function/getqrcode", Access::App, makeQrCode},
    {"/function/getbarcode", Access::App, makeBarCode},

    // No store reviews this backend's clients, so every version is confirmed.
    {"/function/checkappversion", Access::Anyone, acknowledge},
    {"/function/getkestrumversion", Access::Anyone, tellVersion},
    // Nothing here has a use for who opened the app when, so it isn't kept.
    {"/function/appsession", Access::Anyone, acknowledge},
    {"/function/errorreport", Access::Anyone, reportError},
};

Json replyTo(Store& store, const Request& request) {
  const auto operation = std::ranges::find(operations, toLower(request.path), &Operation::path);
  if (request.bodyState == BodyState::TooLarge) return refusal(ErrorCode::TooLarge);
  // Only past this check may `operation` be dereferenced, as an unknown path leaves it at the
  // table's end. A body that is too large was answered before, whatever the path or method.
  if (request.bodyState == BodyState::Malformed || request.method != Method::Post ||
      operation == std::end(operations)) {
    return refusal(ErrorCode::MalformedRequest);
  }

  try {
    Store::Turn turn(store);
    Call call{.store = store, .request = request, .access = operation->access, .turn = turn};
    if (const auto code = call.authorise()) return refusal(*code);
    Json reply = operation->run(call);
    // A refusal made halfway skips the commit, and with it what the operation had changed. Picture
    // files go only after the commit: removed earlier, they could be gone while the store still
    // names them.
    if (reply["result"] == true) {
      turn.commit();
      store.pictures.removeFiles(call.obsoletePictures);
    }
    return reply;
  } catch (const std::exception& error) {
    fmt::print(stderr, "The backend failed at {}: {}\n", operation->path, error.what());
    return refusal(ErrorCode::ServerFault);
  }
}

}  // namespace

// The folder must match in its exact case and only the name after it may vary, as in
// "/function/GetAppInfo". An unknown name below the folder counts too, and `replyTo` refuses it.
bool isOperation(const Request& request) {
  return request.path.starts_with(functionFolder) || request.path == pushRegistration;
}

// This list stands apart from the table, so an operation that begins to hash a password must be
// added here as well.
bool hashesAPassword(std::string_view path) {
  constexpr std::string_view hashing[] = {"/function/userregistration", "/function/userdevicelogin",
                                          "/function/passwordchange"};
  return std::ranges::find(hashing, toLower(path)) != std::end(hashing);
}

Response runOperation(Store& store, const Request& request) {
  // The app takes any reply that holds a page's doctype for a failure, even inside an app's name.
  const Json reply = replyTo(store, request);
  const std::string text = replaceAll(toJsonText(reply), "<", "\\u003c");
  // A reply with 30 here becomes TooManyRequests with a wait of 30 seconds. Its presence decides
  // and not its size, so even 0 gives that status.
  const auto retryAfter = integerAt(reply, "RetryAfter");
  return {.status = retryAfter ? Status::TooManyRequests : Status::Ok,
          .contentType = contentTypeOf(".json"),
          .body = text,
          .retryAfter = std::chrono::seconds(retryAfter.value_or(0))};
}

}  // namespace zelvo::server
