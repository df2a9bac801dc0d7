// Everything that the app asks of the device it runs on. A port to another kind of device implements this
// and feeds the stage its touches. Every completion runs later, as an event of the loop, and only while
// its lifetime lasts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/signal.h"
#include "engine/geometry.h"
#include "engine/loop.h"
#include "engine/native_controls.h"

namespace zelvo {

struct SystemInfo {
  std::string model;
  /// Such as "iPhone13,2".
  std::string hardwareId;
  std::string architecture;
  std::string platformName;
  std::string platformVersion;
  /// "device" or "simulator".
  std::string environment = "device";
  std::string targetAppStore;
  /// The user's preferred language, such as "en"; empty when unknown.
  std::string language;
  Size screenPixels;
  /// In pixels.
  double safeInsetTop = 0;
  double safeInsetBottom = 0;
  int maxTextureSize = 4096;
  int maxTextureUnits = 1;
  /// The system's own text controls pad their text as a phone's do: Android's by 21 pixels at the sides,
  /// and an iPad's set a font smaller than a drawn text of the same size. The fields move and size their
  /// control to make up for it. The desktop's controls set their text just where a drawn one lies.
  bool padsTextControls = false;
};

enum class SystemEvent { Suspend, Resume, Exit };
enum class SystemBars { Hidden, Immersive, LowProfile };

struct KeyEvent {
  enum class Key { Back, Next };
  enum class Phase { Down, Up };

  Key key = Key::Back;
  Phase phase = Phase::Up;
};

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  /// A text of the message, such as an address, that the alert offers to copy; none when empty.
  std::string copyable;
};

enum class PhotoSource { Camera, Library };
enum class Access { Granted, MustAsk, Unavailable };

struct Contact {
  enum class Detail { Phone, Email };

  std::string name;
  /// The preferred one first.
  std::vector<std::string> phones;
  std::vector<std::string> emails;
};

struct ShareSheet {
  enum class Kind { Activity, Social, Mail };

  Kind kind = Kind::Activity;
  /// For a social sheet: "facebook", "twitter", ...
  std::string service;
  std::string subject;
  std::string message;
  std::vector<std::string> links;
  std::optional<Path> attachment;
};

struct Notification {
  enum class Kind { Local, Remote };

  Kind kind = Kind::Local;
  std::string text;
  std::map<std::string, std::string> custom;
  /// False when the user opened it from outside the app.
  bool inForeground = true;
};

/// The words of the dialogs that the platform draws itself, which it asks the app to translate.
using Wording = std::function<std::string(std::string_view key)>;

class Platform {
 public:
  virtual ~Platform() = default;

  virtual const SystemInfo& info() const = 0;
  virtual void setSystemBars(SystemBars bars) = 0;
  /// Whether the app's sound plays along with that of other apps.
  virtual void setAudioMixing(bool mixes) = 0;
  virtual void setWording(Lifetime lifetime, Wording wording) = 0;
  /// The app's language as a standard tag ("fr", "zh-CN"). Web views ask pages for it.
  virtual void setLanguage(std::string tag) = 0;
  virtual void requestExit() = 0;

  /// These two are for the nodes NativeText and WebView.
  virtual std::unique_ptr<TextControl> makeTextControl(const TextControlStyle& style,
                                                       TextControl::Listener listener) = 0;
  virtual std::unique_ptr<WebControl> makeWebControl(WebControl::Listener listener) = 0;

  /// `answered` gets the button's position from 1, or 0 when the back key closed the alert. Alerts wait for
  /// one another, and one whose lifetime ends is taken away.
  virtual void showAlert(Lifetime lifetime, Alert alert, std::function<void(int button)> answered) = 0;

  virtual Access access(PhotoSource source) const = 0;
  virtual void requestAccess(Lifetime lifetime, PhotoSource source,
                             std::function<void(bool granted)> done) = 0;
  /// Writes the picture to `file`. `done` learns how that went, or nothing when no picture was chosen.
  virtual void pickPhoto(Lifetime lifetime, PhotoSource source, Path file,
                         std::function<void(std::optional<WriteResult> written)> done) = 0;
  /// Offers the contacts that have the detail.
  virtual void pickContact(Lifetime lifetime, Contact::Detail detail,
                           std::function<void(std::optional<Contact>)> done) = 0;

  virtual bool canShare(const ShareSheet& sheet) const = 0;
  virtual void share(Lifetime lifetime, ShareSheet sheet, Callback done) = 0;
  virtual void requestReview() = 0;
  /// Each answers false when it couldn't be shown. "app-settings:" is the app's page of the system settings.
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool showBrowserView(const std::string& url) = 0;
  virtual bool openStorePage(const std::string& storeId) = 0;

  /// Answered later through `pushRegistered`.
  virtual void registerForPush() = 0;
  virtual std::optional<std::string> pushToken() const = 0;
  /// Answers an id for cancelNotification(). The schedule survives a restart.
  virtual std::string scheduleNotification(Duration delay, Notification notification) = 0;
  virtual void cancelNotification(const std::string& id) = 0;
  virtual void setBadge(int count) = 0;
  /// The notification that started the app, if one did.
  virtual std::optional<Notification> launchNotification() const = 0;

  Signal<SystemEvent> systemEvent;
  InputSignal<const KeyEvent&> keyEvent;
  Signal<> shaken;
  Signal<> lowMemory;
  Signal<> pushRegistered;
  Signal<const Notification&> notified;
  /// A file that the platform keeps for the app, such as the schedule of notifications, couldn't be written.
  Signal<WriteResult> writeFailed;
  /// What couldn't be written has been since.
  Signal<> writtenAgain;
};

}  // namespace zelvo
