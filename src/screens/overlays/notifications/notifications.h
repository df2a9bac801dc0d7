// The card on which a push message is sent to the users of an app. It lists those sent so far, and its create
// button slides in the form for a new one. The builder doesn't offer it yet.
#pragma once

#include "account/app.h"
#include "screens/overlays/kinds/overlay_scene.h"

namespace zelvo {

class Button;
class NotificationForm;
class NotificationListWidget;

struct NotificationsOptions {
  std::string title;
  AppId app;
};

class Notifications final : public Overlay_Scene {
 public:
  using Options = NotificationsOptions;

  /// Selects the app, and opens the card once its document is open. Does nothing for an unknown app.
  static void show(Account& account, const Options& options);

  /// For the selected app.
  Notifications(Frame& frame, Account& account, const std::string& title);

 private:
  Group& addContent();
  Button& addCreateButton();
  Button& addDoneButton();
  void showForm();
  void hideForm();
  void slideTo(double x);
  void send();
  void willHide() override;

  Account& account_;
  Weak<App> app_;
  Group& content_;
  NotificationListWidget& list_;
  NotificationForm& form_;
  Button& create_;
  Button& done_;
};

}  // namespace zelvo
