// What every screen that works with the user's apps is handed: the account, the apps list, the open document
// and the client of the backend. They all last for the whole run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/signal.h"

namespace zelvo {

class AppsList;
class BackendCommunicationController;
class DocumentLocale;
class ImageBackend;
class KSErrorController;
class ManifestController;
class NotificationsHandler;
class OutsideLoader;
class Preview;
class SessionController;
class UserData;
struct Frame;

namespace errorCodes {
inline constexpr int noConnection = 100;
inline constexpr int general = 101;
/// The backend will take no more tries for a while, and says how long.
inline constexpr int tooManyTries = 209;
}  // namespace errorCodes

/// What went wrong with a request: the code of its alert, and how long to wait where the backend says.
struct BackendError {
  // Implicit, as most errors are a code alone.
  BackendError(int code, std::chrono::seconds retryAfter = {})  // NOLINT(google-explicit-constructor)
      : code(code), retryAfter(retryAfter) {}

  int code;
  std::chrono::seconds retryAfter;
};

struct Account {
  /// Loads the stored records. A loader, where there is one, must outlive the account.
  explicit Account(Frame& frame, OutsideLoader* loader = nullptr);
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;
  /// Clears the stage, because what stands on it may use these services.
  ~Account();

  /// Begins to follow the app's sessions, the first of which is this launch.
  void start();

  /// For work that must finish whatever the screens do.
  const Lifetime& lifetime() const { return scope_.lifetime(); }

  Frame& frame;
  OutsideLoader* const loader;
  /// Shows the alert of an error code.
  Signal<BackendError> errorFired;
  /// Puts a preview on the screen. Start-up sets it.
  std::function<Preview&()> newPreview;

 private:
  struct Services;

  Scope scope_;
  // Between the two halves, because it is made from the members above and those below refer into it.
  std::unique_ptr<Services> services_;

 public:
  BackendCommunicationController& API;
  NotificationsHandler& notifications;
  UserData& userData;
  ManifestController& manifestController;
  AppsList& APPSLIST;
  SessionController& sessionController;
  KSErrorController& errorController;
  /// What pictures are handed to load and upload themselves.
  ImageBackend& images;
  /// What the template registry is handed to translate its texts.
  const DocumentLocale& locale;
};

}  // namespace zelvo
