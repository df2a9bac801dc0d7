// Registers the device for push messages, schedules local reminders, and acts on the notifications that
// arrive. A build for the Chinese market has no notifications, and schedules nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/data_table.h"
#include "base/signal.h"
#include "engine/loop.h"

namespace zelvo {

struct Account;
struct Frame;
struct Notification;

/// The label of the offer of help, and the "key" of its custom data.
inline constexpr const char* helpOfferKey = "need_help";

class NotificationsHandler {
 public:
  explicit NotificationsHandler(Account& account);

  /// Tells the push service of this device and of its sign-in.
  void sendToken();

  /// Answers the id by which the reminder is cancelled.
  std::optional<std::string> scheduleRemainder(Duration delay, std::string_view textKey,
                                               std::map<std::string, std::string> custom = {});
  void cancelReminder(const std::optional<std::string>& id);

  /// Acts on the notification that started the app, if one did.
  void notificationRecievedFromOutSide();
  /// For a native caller: shows the message, unless the caller has handled it.
  void DidReceiveRemoteNotification(const std::string& message, bool handled);

  /// The login form listens, to ask for a new password. None of today's notifications leads here.
  Signal<const std::string& /*resetId*/, const std::string& /*userName*/> resetPasswordRequested;

 private:
  bool hasFacility() const;
  void route(const Notification& notification);
  void openAddress(const Notification& notification) const;
  void offerHelp(const Notification& notification) const;

  Account& account_;
  Frame& frame_;
  DataTable launchFile_;
  long long launchCount_;
};

}  // namespace zelvo
