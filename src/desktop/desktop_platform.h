// The Platform of a desktop window: real text controls and web views, and small working stand-ins for the
// phone's other services.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "desktop/memory_watch.h"
#include "desktop/notification_schedule.h"
#include "engine/platform.h"

namespace zelvo {

class Screen;
struct Dialog;

/// What a script sets and reads in place of a person and of the world outside the window.
struct Surroundings {
  /// The answers of the next pickers; an empty one cancels. With none queued a person chooses, or, in a
  /// scripted phone, the photo picker is cancelled and the contact list is shown.
  std::deque<std::optional<Path>> photos;
  std::deque<std::optional<Contact>> contacts;
  /// Granted where not set.
  std::map<PhotoSource, Access> access;
  bool grantsAccess = true;
  bool canShare = true;
  std::optional<Notification> launchNotification;
  /// In place of the web engine.
  std::function<std::unique_ptr<WebControl>(WebControl::Listener)> makeWebControl;

  /// Whether an address can be opened, in a browser or another app.
  bool opensUrls = true;
  /// What the app has asked for. A scripted phone opens no address.
  std::vector<std::string> openedUrls;
  std::vector<ShareSheet> shared;
  std::optional<SystemBars> systemBars;
  bool mixesAudio = false;
  int badge = 0;
  bool exitRequested = false;
};

class DesktopPlatform final : public Platform {
 public:
  enum class User { Person, Script };

  DesktopPlatform(Loop& loop, Screen& screen, SystemInfo info, Path dataFolder, User user);

  Surroundings& surroundings() { return surroundings_; }
  const NotificationSchedule& schedule() const { return schedule_; }

  // What happens to the phone from outside. Each runs as an event of the loop.
  void pressBack();
  void shake();
  void signal(SystemEvent event);
  /// Shows a banner. The app hears of the notification at once if that is in the foreground, and otherwise
  /// when the banner is clicked.
  void deliver(Notification notification);
  /// Raises `lowMemory` whenever what the system has left for the program falls below `bound` bytes. A
  /// person's phone watches from the start, with the default bound.
  void watchMemory(std::uint64_t bound);

  const SystemInfo& info() const override { return info_; }
  void setSystemBars(SystemBars bars) override { surroundings_.systemBars = bars; }
  void setAudioMixing(bool mixes) override { surroundings_.mixesAudio = mixes; }
  void setWording(Lifetime lifetime, Wording wording) override;
  void setLanguage(std::string tag) override { language_ = std::move(tag); }
  void requestExit() override;

  std::unique_ptr<TextControl> makeTextControl(const TextControlStyle& style,
                                               TextControl::Listener listener) override;
  std::unique_ptr<WebControl> makeWebControl(WebControl::Listener listener) override;
  void showAlert(Lifetime lifetime, Alert alert, std::function<void(int button)> answered) override;

  Access access(PhotoSource source) const override;
  void requestAccess(Lifetime lifetime, PhotoSource source, std::function<void(bool granted)> done) override;
  void pickPhoto(Lifetime lifetime, PhotoSource source, Path file,
                 std::function<void(std::optional<WriteResult>)> done) override;
  void pickContact(Lifetime lifetime, Contact::Detail detail,
                   std::function<void(std::optional<Contact>)> done) override;

  bool canShare(const ShareSheet&) const override { return surroundings_.canShare; }
  void share(Lifetime lifetime, ShareSheet sheet, Callback done) override;
  void requestReview() override;
  bool openUrl(const std::string& url) override;
  bool showBrowserView(const std::string&) override { return false; }
  bool openStorePage(const std::string& storeId) override;

  void registerForPush() override;
  std::optional<std::string> pushToken() const override { return pushToken_; }
  std::string scheduleNotification(Duration delay, Notification notification) override;
  void cancelNotification(const std::string& id) override { schedule_.cancel(id); }
  void setBadge(int count) override;
  std::optional<Notification> launchNotification() const override { return surroundings_.launchNotification; }

 private:
  std::string word(std::string_view key) const;
  void show(Lifetime lifetime, Dialog dialog, std::function<void(int answer)> answered);

  Loop& loop_;
  Screen& screen_;
  SystemInfo info_;
  Path dataFolder_;
  User user_;
  Surroundings surroundings_;
  NotificationSchedule schedule_;
  Wording wording_;
  Lifetime wordingLifetime_;
  std::string language_ = "en";
  std::optional<std::string> pushToken_;
  bool suspended_ = false;
  Scope scope_;
  Scope memoryWatch_{scope_.lifetime()};
};

}  // namespace zelvo
