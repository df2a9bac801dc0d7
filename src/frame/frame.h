// What every widget and screen is handed: the engine, the facts of the device and the services that last
// for the whole run. Making one sets up the screen, with the blueprint behind the scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/signal.h"
#include "frame/audio_controller.h"
#include "frame/device.h"
#include "frame/metrics.h"

namespace zelvo {

class Http;
class ImageUtility;
class KeyController;
class Node;
class OverlayController;
class Platform;
class SceneManager;
class Stage;
class TranslationsController;
class Tutorial;
struct Engine;
struct Folders;
struct Settings;

/// Ready: the wizard step or the screen being edited is complete, so Next or Done shows. Done: it isn't.
enum class NavBarState { Ready, Done };
enum class NavBarPress { Back, Next };

struct AlertOptions {
  /// Label keys.
  std::vector<std::string> buttons{"ok"};
  Sound sound = Sound::None;
  /// Shown as it stands under the message, and offered to copy: an address, say.
  std::string copyable;
};

struct Frame {
  Frame(Engine& engine, Settings settings);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame();

  /// For work that must finish whatever the screens do.
  const Lifetime& lifetime() const { return scope_.lifetime(); }

  /// The label of that key in the language in use.
  std::string trans(std::string_view key) const;
  /// An alert that nobody waits for.
  void showTranslatedAlert(std::string_view key, const AlertOptions& options = {}) const;
  /// `answered` gets the button's position from 1, or 0 when the back key closed the alert.
  void showTranslatedAlert(Lifetime lifetime, std::string_view key, const AlertOptions& options,
                           std::function<void(int button)> answered) const;

  /// Tells the user that something of theirs couldn't be written, and whether the storage is full. While
  /// the alert is open, the other writes that fail add none of their own.
  void showWriteFailure(WriteResult failure) const;
  /// Tells the user that what they had been told couldn't be saved has been saved since.
  void showSavedAgain() const;
  /// Makes the folder of documents again if it has gone while the app ran, and then has everything that the
  /// app holds written to it again through `documentsLost`.
  void checkDocumentsFolder();

  /// Opens an address in the browser, or in whichever app it is for; where none can be opened, an alert
  /// says so and offers the address to copy.
  void openUrl(const std::string& url) const;

  /// A line of diagnostics, printed only with the `debug` setting. Never pass a password or a token.
  void print(std::string_view line) const;

  /// The key by which the backend knows this kind of client.
  const std::string& appKey() const;
  bool isWhiteLabel() const;

  /// Brings the black band that covers whatever lies below the content back to the front.
  void raiseBottomNavBarOverlay() const;
  /// Removes and destroys everything on the screen. Whoever owns services that nodes use calls it before
  /// those go.
  void clearStage();

  Engine& engine;
  Loop& loop;
  Stage& stage;
  SceneManager& scenes;
  Platform& platform;
  Http& http;
  const Folders& folders;
  const Metrics metrics;
  const Device device;

 private:
  struct Services;

  void layPermanentLayers();

  // Between the two halves, because it is made from the members above and those below refer into it.
  std::unique_ptr<Services> services_;
  Scope scope_;

 public:
  const Settings& settings;
  TranslationsController& translations;
  AudioController& audioController;
  KeyController& keyController;
  OverlayController& overlays;
  ImageUtility& imageUtility;
  Tutorial& tutorial;

  /// The folder of documents had gone, and is empty now: write again what it held.
  Signal<> documentsLost;
  Signal<NavBarState> navBarNext;
  /// Does what that button of the wizard's bar does.
  Signal<NavBarPress> navBarPressed;
};

}  // namespace zelvo
