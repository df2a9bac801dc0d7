#include "account/operation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zelvo {
namespace {

using enum AppendedPairs;
using enum Operation;
using enum ReplyMode;

constexpr auto operations = std::to_array<OperationEntry>({
    {UserRegistration, "/UserRegistration", Strict, AppKeyAndDeviceId},
    {UserDeviceLogin, "/UserDeviceLogin", Strict, AppKeyAndDeviceId},
    {ResetPasswordRequest, "/PasswordReset", Strict, AppKeyAndDeviceId},
    {UpdatePasswordRequest, "/passwordchange", ResultOnly, AppKeyAndDeviceId},
    {ChangeUserData, "/ChangeUserData", Strict},
    {GetUserInfo, "/GetUserInfo", Quiet},
    {CheckAppVersion, "/CheckAppVersion", Quiet},
    {SetAppInfo, "/SetAppInfo", Decoded, AppKeyAndType},
    {GetAppsForUser, "/GetAppsForUser", Strict},
    {GetAppInfo, "/GetAppInfo", Quiet},
    {SetAppManifestZip, "/SetAppManifestZip", Strict},
    {ImageUpload, "/ImageUpload", Strict},
    {UserImageUpload, "/UserImageUpload", Strict},
    {ResizeImage, "/ResizeImage", Strict},
    {ResetIcon, "/reseticon", Strict},
    {PublishApplication, "/publishapplication", Decoded},
    {DeleteUserApp, "/DeleteUserApp", Decoded},
    {SetAppNotification, "/setappnotification", Quiet},
    {GetBarCode, "/getbarcode", Quiet},
    {GetQRCode, "/getqrcode", Quiet},
    {AppSession, "/AppSession", Report, AppKeyAndDeviceId},
    {ErrorReport, "/ErrorReport", Report},
    {UserIdVerificationCheck, "/UserIdVerificationCheck", Strict},
    {CheckDeviceToken, "/CheckDeviceToken", ResultOnly},
    {SetAppManifest, "/SetAppManifest", Strict},
    {RevokeAppRequest, "/unpublishapplication", ResultOnly},
    {GetKestrumVersion, "/GetKestrumVersion", Decoded, TestFlagAndAppKey},
    {RegisterForPush, "/RegisterForPush", Decoded},
});

}  // namespace

const OperationEntry& entryOf(Operation operation) {
  const auto entry = std::ranges::find(operations, operation, &OperationEntry::operation);
  if (entry == operations.end()) throw std::logic_error("unknown operation");
  return *entry;
}

}  // namespace zelvo
