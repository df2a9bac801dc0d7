// What every screen is handed: the frame, the user's account with its apps, and the requests that any screen
// may make. Whoever answers them is connected in app/.
#pragma once

#include <string>

#include "base/signal.h"

namespace zelvo {

class App;
struct Account;
struct Frame;

struct ShareRequest {
  App& app;
  /// "facebook", "twitter" or "email" for that service's own sheet. Empty: the system's share sheet.
  std::string service;
  /// Called when the sheet has closed, if `lifetime` lasts that long.
  Callback done;
  Lifetime lifetime;
};

struct Services {
  Frame& frame;
  Account& account;

  /// `services.share.emit({app})` offers the app's address in the share sheet.
  Signal<const ShareRequest&> share;
};

}  // namespace zelvo
