// Marks every launch and every return to the foreground: it reports the session, quietly refreshes the
// account and the apps, clears the badge and looks for an update.
#pragma once

#include "account/operation.h"
#include "account/outside_loader.h"
#include "account/request_params.h"

namespace zelvo {

struct Account;

enum class SessionType { ApplicationStart, ApplicationResume };

class SessionController {
 public:
  explicit SessionController(Account& account) : account_(account) {}

  void start();
  void onNewSession(SessionType type);

  RequestParams getSystemParameters() const;
  /// Sends `details` between the user's credentials and the system parameters.
  void report(Operation operation, const RequestParams& details) const;

 private:
  OutsideLoader::Listener updateListener();
  void offerDownload();
  void offerRestart();

  Account& account_;
  bool isOfferingRestart_ = false;
};

}  // namespace zelvo
