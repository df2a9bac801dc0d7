// What an operation is given and what it answers. The table in operations.cpp says who may call which.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "server/error_code.h"
#include "server/http.h"
#include "server/store/store.h"

namespace zelvo::server {

/// Who may call an operation.
enum class Access {
  Anyone,
  /// "UserGuid" and "DeviceToken" must be those of a signed-in device.
  Account,
  /// As Account, and "UserAppGuid", if it is given, must be an app of that account.
  AccountOrApp,
  /// As Account, and "UserAppGuid" must be an app of that account.
  App,
};

struct Call {
  Store& store;
  const Request& request;
  Access access;
  /// The request's turn at the store, held from before `authorise` to the reply.
  Store::Turn& turn;
  /// The signed-in caller and the app of theirs that the request names, as far as the operation asks for
  /// them. What it doesn't ask for has an empty id.
  Account account;
  App app;
  /// Their files are removed once the operation has been committed.
  std::vector<std::string> obsoletePictures;
  /// Runs after the work set aside, while others still have the store: a test lets another request in there.
  std::function<void()> whileAside;

  /// Fills in the caller and their app. Another's app is refused just as one that doesn't exist.
  std::optional<ErrorCode> authorise();

  /// Runs slow work that needs nothing of the store outside the turn, so that other requests go on
  /// meanwhile; the turn must not have written yet. Access is checked again after it, since the caller's
  /// app may have gone in the meantime: what stands in the way then is answered. Anything else that the
  /// operation read before is stale after it, and is read again before it counts.
  template <class Work>
  std::optional<ErrorCode> aside(Work&& work) {
    turn.pause();
    // Should it throw, the paused turn has nothing left to undo.
    work();
    if (whileAside) whileAside();
    turn.resume();
    return authorise();
  }

  std::string operator[](std::string_view key) const { return request.form[key]; }
  /// Empty also for "nil", which the app sends for a value that it doesn't have.
  std::string optional(std::string_view key) const;
  /// Empty when the body has no such part.
  std::string_view file(const std::string& name) const;
};

Json success();
Json success(Json members);
Json refusal(ErrorCode code);
/// A success with all that the app may want to know of `call.app`, as it stands now.
Json appReply(Call& call);

// account_operations.cpp
Json registerUser(Call& call);
Json logIn(Call& call);
Json requestPasswordReset(Call& call);
Json changePassword(Call& call);
Json changeUserData(Call& call);
Json getUserInfo(Call& call);
Json checkAddressIsFree(Call& call);
Json registerForPush(Call& call);
Json registerPushDevice(Call& call);
Json reportError(Call& call);

// app_operations.cpp
Json setAppInfo(Call& call);
Json listApps(Call& call);
Json setDocument(Call& call);
Json setZippedDocument(Call& call);
Json publishApp(Call& call);
Json withdrawApp(Call& call);
Json deleteApp(Call& call);
Json addAppMessage(Call& call);

// picture_operations.cpp
Json uploadAppPicture(Call& call);
Json uploadPicture(Call& call);
Json resizePicture(Call& call);
Json resetIcon(Call& call);
Json makeQrCode(Call& call);
Json makeBarCode(Call& call);

}  // namespace zelvo::server
