// The operations of the backend, and the table that says how each is sent and its reply taken.
#pragma once

#include <string_view>

namespace zelvo {

enum class Operation {
  UserRegistration,
  UserDeviceLogin,
  ResetPasswordRequest,
  UpdatePasswordRequest,
  ChangeUserData,
  GetUserInfo,
  CheckAppVersion,
  SetAppInfo,
  GetAppsForUser,
  GetAppInfo,
  SetAppManifestZip,
  ImageUpload,
  UserImageUpload,
  ResizeImage,
  ResetIcon,
  PublishApplication,
  DeleteUserApp,
  SetAppNotification,
  GetBarCode,
  GetQRCode,
  AppSession,
  ErrorReport,
  UserIdVerificationCheck,
  CheckDeviceToken,
  SetAppManifest,
  RevokeAppRequest,
  GetKestrumVersion,
  RegisterForPush,
};

enum class ReplyMode {
  /// The user is told of a lost connection and of a refusal.
  Strict,
  /// The same, and the caller learns the outcome alone.
  ResultOnly,
  /// The user is told of a lost connection; the caller decides about a refusal.
  Decoded,
  /// The user is told nothing.
  Quiet,
  /// The pairs travel in the query, and nobody is told anything.
  Report,
};

/// The client's own pairs, which follow the caller's.
enum class AppendedPairs {
  AppKey,
  AppKeyAndDeviceId,
  /// The type is sent by a white-label build only.
  AppKeyAndType,
  TestFlagAndAppKey,
};

struct OperationEntry {
  Operation operation;
  std::string_view path;
  ReplyMode mode;
  AppendedPairs appended = AppendedPairs::AppKey;
};

const OperationEntry& entryOf(Operation operation);

}  // namespace zelvo
