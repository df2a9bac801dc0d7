#include "account/notifications_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "account/account.h"
#include "account/user_data.h"
#include "base/calendar.h"
#include "base/json.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

/// By then the app that the offer has woken is on the screen.
constexpr Duration helpOfferDelay = 2s;
constexpr int appleDeviceType = 0;
constexpr int otherDeviceType = 1;
/// Keeps a damaged file from making the count overflow.
constexpr long long mostLaunches = 1'000'000'000;

long long storedLaunchCount(const DataTable& file) {
  return std::clamp(integerAt(file.load().value_or(Json()), "launchCount").value_or(1), 1LL, mostLaunches);
}

std::string customValue(const Notification& notification, const std::string& key) {
  const auto found = notification.custom.find(key);
  return found == notification.custom.end() ? "" : found->second;
}

}  // namespace

NotificationsHandler::NotificationsHandler(Account& account)
    : account_(account),
      frame_(account.frame),
      launchFile_(frame_.folders.documents / "launch.txt", DataTable::Form::Plain, frame_.engine.storage),
      launchCount_(storedLaunchCount(launchFile_)) {
  frame_.platform.notified.connect(account, [this](const Notification& arrived) { route(arrived); });
  frame_.platform.pushRegistered.connect(account, [this] { sendToken(); });
  if (hasFacility()) frame_.platform.registerForPush();
}

bool NotificationsHandler::hasFacility() const {
  return !frame_.settings.targetChineseMarket;
}

void NotificationsHandler::sendToken() {
  const SystemInfo& info = frame_.platform.info();
  Json body{{"app_id", frame_.settings.pushAppId},
            {"device_type", frame_.device.isApple ? appleDeviceType : otherDeviceType},
            {"language", info.language.empty() ? "en" : info.language},
            {"timezone", localParts(frame_.loop.date()).tm_gmtoff},
            {"game_version", version},
            {"device_os", info.platformVersion},
            {"tags", {{"isRest", true}}},
            {"device_model", info.model},
            {"session_count", launchCount_}};
  if (const auto token = frame_.platform.pushToken(); token && hasFacility()) body["identifier"] = *token;
  if (const auto token = account_.userData.getDeviceToken()) body["tags"]["DeviceToken"] = *token;
  launchFile_.save({{"launchCount", ++launchCount_}});

  frame_.http.send(account_,
                   {.method = HttpRequest::Method::Post,
                    .url = frame_.settings.pushUrl + "/api/v1/players",
                    .headers = {{"Content-Type", "application/json"}},
                    .body = toJsonText(body)},
                   [this](const HttpReply& reply) {
                     frame_.print(fmt::format("The push service answered {}", reply.status));
                   });
}

std::optional<std::string> NotificationsHandler::scheduleRemainder(
    Duration delay, std::string_view textKey, std::map<std::string, std::string> custom) {
  if (!hasFacility()) return std::nullopt;
  return frame_.platform.scheduleNotification(delay,
                                              {.text = frame_.trans(textKey), .custom = std::move(custom)});
}

void NotificationsHandler::cancelReminder(const std::optional<std::string>& id) {
  if (id && hasFacility()) frame_.platform.cancelNotification(*id);
}

void NotificationsHandler::notificationRecievedFromOutSide() {
  if (const auto notification = frame_.platform.launchNotification()) route(*notification);
}

void NotificationsHandler::DidReceiveRemoteNotification(const std::string& message, bool handled) {
  if (handled) return;
  frame_.platform.showAlert(account_, {frame_.trans("notification_message"), message, {frame_.trans("ok")}},
                            [](int) {});
}

void NotificationsHandler::route(const Notification& notification) {
  if (notification.kind == Notification::Kind::Local) {
    if (customValue(notification, "key") != helpOfferKey) return;
    frame_.loop.after(account_, helpOfferDelay, [this, notification] { offerHelp(notification); });
  } else if (notification.inForeground) {
    frame_.platform.showAlert(account_, {"Alert", notification.text, {"OK"}},
                              [this, notification](int button) {
                                if (button == 1) openAddress(notification);
                              });
  } else {
    openAddress(notification);
  }
}

void NotificationsHandler::openAddress(const Notification& notification) const {
  const std::string url = customValue(notification, "u");
  if (!url.empty() && !frame_.platform.showBrowserView(url)) frame_.openUrl(url);
}

void NotificationsHandler::offerHelp(const Notification& notification) const {
  const auto answered = [this](int button) {
    if (button == 1) frame_.openUrl(frame_.settings.faqUrl());
  };
  if (!notification.inForeground) return answered(1);
  frame_.platform.showAlert(
      account_,
      {.title = frame_.trans("info"),
       .message = notification.text.empty() ? frame_.trans(helpOfferKey) : notification.text,
       .buttons = {frame_.trans("yes"), frame_.trans("no")}},
      answered);
}

}  // namespace zelvo
