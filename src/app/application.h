// The whole app: makes the services, wires them together and opens the first scene. It can be destroyed and
// made again in one process, which is how a test restarts it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "frame/language.h"
#include "frame/settings.h"

namespace zelvo {

class OutsideLoader;
struct Account;
struct Engine;
struct Frame;
struct Screens;

struct LaunchOptions {
  /// Stored as if the user had chosen it.
  std::optional<Language> language;
  /// Switches the tutorial off, as the user can.
  bool tutorialOff = false;
  /// Leaves the screen empty, for a developer's bench to take the place of the first scene.
  bool noFirstScene = false;
  /// The shell that keeps the app up to date, where there is one.
  OutsideLoader* loader = nullptr;
  /// Called before the first scene opens, for whoever wants to listen from the start.
  std::function<void(Frame&)> observe;
};

class Application {
 public:
  Application(Engine& engine, Settings settings, const LaunchOptions& options = {});
  ~Application();

  Frame& frame() const { return *frame_; }
  Account& account() const { return *account_; }
  Screens& screens() const { return *screens_; }

 private:
  void passLanguageGate();
  void passAccountGate();

  std::unique_ptr<Frame> frame_;
  std::unique_ptr<Account> account_;
  std::unique_ptr<Screens> screens_;
};

}  // namespace zelvo
