#include "screens/overlays/notifications/notifications.h"

#include <cmath>

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest_controller.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "screens/overlays/notifications/notification_form.h"
#include "screens/overlays/notifications/notification_list_widget.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr Size createSize{100, TOPNAVBAR};
constexpr Size doneSize{170, TOPNAVBAR};
constexpr double doneMargin = 24;
constexpr double doneFontSize = 34;
constexpr Duration slideTime = 500ms;
constexpr Duration doneFadeTime = 350ms;
constexpr double secondsPerDay = 86400;

void offer(Button& button, bool offered, Duration time) {
  if (button.isEnabled() == offered) return;
  button.setEnabled(offered);
  button.cancelTransitions();
  animate(button, {.alpha = offered ? 1 : 0, .time = time});
}

int daysValid(const PushMessage& message) {
  const auto seconds = static_cast<double>(message.endDate - (message.startDate + message.time));
  return static_cast<int>(std::ceil(seconds / secondsPerDay));
}

}  // namespace

void Notifications::show(Account& account, const Options& options) {
  account.APPSLIST.appSelected(options.app, account, [&account, title = options.title](bool opened) {
    if (opened) account.frame.overlays.showOverlay<Notifications>(account, title);
  });
}

Notifications::Notifications(Frame& frame, Account& account, const std::string& title)
    : Overlay_Scene(frame, {.title = title, .bgColor = colors::white}),
      account_(account),
      app_(*account.APPSLIST.getApp()),
      content_(addContent()),
      list_(content_.add<NotificationListWidget>(
          frame, {.size = content_.parent()->localBounds().size(),
                  .appColor = account.manifestController.getManifest().appColor()})),
      form_(content_.add<NotificationForm>(account, content_.parent()->localBounds().size())),
      create_(addCreateButton()),
      done_(addDoneButton()) {
  for (const PushMessage& message : app_->getNotificationsList()) list_.addRecord(message);
  form_.setX(sceneWidth());
  form_.changed.connect(*this, [this] { offer(done_, form_.message().has_value(), doneFadeTime); });
}

Group& Notifications::addContent() {
  auto& window = view().add<Group>(Point{0, TOPNAVBAR});
  // It ends above the card's rounded corners, so that no row pokes out of them.
  window.setClip(Rect{0, 0, sceneWidth(), sceneHeight() - TOPNAVBAR - cornerRadius()});
  return window.add<Group>();
}

Button& Notifications::addCreateButton() {
  return newButtonWithImage(frame(), navBarLayer(),
                            {.image = "assets/images/createAnApp.png",
                             .overImage = "assets/images/createAnAppPressed.png",
                             .size = createSize,
                             .button = {.onRelease = [this] { showForm(); },
                                        .completionSound = Sound::Touch,
                                        .at = {sceneWidth(), 0},
                                        .anchor = anchors::topRight,
                                        .id = "create"}});
}

Button& Notifications::addDoneButton() {
  Button& button = newTextButton(frame(), navBarLayer(),
                                 {.text = frame().trans("done"),
                                  .font = FONT8,
                                  .fontSize = doneFontSize,
                                  .align = Align::Right,
                                  .size = doneSize,
                                  .colors = {colors::white, darkenColor(colors::white, 0.2)},
                                  .button = {.onRelease = [this] { send(); },
                                             .at = {sceneWidth() - doneMargin, 0},
                                             .anchor = anchors::topRight,
                                             .id = "done"}});
  button.setEnabled(false);
  button.setAlpha(0);
  return button;
}

void Notifications::showForm() {
  form_.clear();
  offer(create_, false, slideTime);
  slideTo(-sceneWidth());
}

void Notifications::hideForm() {
  offer(done_, false, doneFadeTime);
  offer(create_, true, slideTime);
  slideTo(0);
}

void Notifications::slideTo(double x) {
  content_.cancelTransitions();
  animate(content_, {.x = x, .time = slideTime});
}

void Notifications::send() {
  stage().dismissKeyboard();
  const PushMessage message = form_.message().value();
  const int days = daysValid(message);
  if (days < 0) return frame().showTranslatedAlert("end_date_wrong");

  const auto showSent = lifetime().guard([this, message] {
    list_.addRecord(message);
    hideForm();
  });
  // A message that has gone out is recorded even if the card has been closed meanwhile.
  account_.APPSLIST.sendNotification(
      message.message, days, account_,
      [&account = account_, app = app_, message, showSent = Callback(showSent)](bool sent) {
        if (!sent) return account.errorFired.emit(errorCodes::general);
        if (app) app->newNotification(message);
        account.APPSLIST.save();
        showSent();
      });
}

void Notifications::willHide() {
  stage().dismissKeyboard();
}

}  // namespace zelvo
