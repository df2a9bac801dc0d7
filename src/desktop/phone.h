// A desktop window that stands in for a phone, with an engine running in it.
#pragma once

#include <memory>
#include <optional>

#include "desktop/desktop_platform.h"
#include "engine/engine.h"

namespace zelvo {

class PhoneWindow;
class Renderer;

struct PhoneOptions {
  Path dataFolder;
  SystemInfo device;
  /// A scripted phone has a virtual clock, and paints only when it is asked to.
  DesktopPlatform::User user = DesktopPlatform::User::Person;
  /// Of the screen, in the window's pixels. With none the window is fitted to the desktop.
  std::optional<int> width;
  /// Only the app's own program reaches beyond this machine.
  Reach reach = Reach::Loopback;
};

class Phone {
 public:
  explicit Phone(const PhoneOptions& options);
  ~Phone();

  Loop& loop() { return loop_; }
  DesktopPlatform& platform() { return platform_; }
  Engine& engine() { return *engine_; }
  const Renderer& renderer() const;

 private:
  friend class RemoteControl;

  Loop loop_;
  std::unique_ptr<PhoneWindow> window_;
  DesktopPlatform platform_;
  std::optional<Engine> engine_;
};

}  // namespace zelvo
