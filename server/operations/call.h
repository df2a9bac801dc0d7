// What an operation is given and what it answers. The table in operations.cpp says who may call which.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "server/error_code.h"
#include "server/http.h"
#include "server/store/store.h"

namespace zelvo::server {

struct Call {
  Store& store;
  const Request& request;
  /// The signed-in caller and the app of theirs that the request names, as far as the operation asks for
  /// them. What it doesn't ask for has an empty id.
  Account account;
  App app;
  /// Their files are removed once the operation has been committed.
  std::vector<std::string> obsoletePictures;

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
