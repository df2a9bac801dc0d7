// The window around the screen. It keeps the screen phone-shaped, turns shortcuts and window changes into
// the phone's events, and lets Qt's event loop drive the engine's.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "engine/platform.h"

namespace zelvo {

class DesktopPlatform;
class Screen;
class Stage;

class PhoneWindow final : public QWidget {
 public:
  PhoneWindow(Loop& loop, const SystemInfo& device, std::optional<int> width);

  Screen& screen() const { return screen_; }

  void connectTo(Stage& stage, DesktopPlatform& platform);
  void disconnectFromStage();
  /// From now on, ticks the loop when it has work and paints what that changed. An idle app sleeps.
  void runLoop();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void pump();

  Loop& loop_;
  QSize shape_;
  Screen& screen_;
  DesktopPlatform* platform_ = nullptr;
  QTimer timer_;
  Scope connected_;
};

}  // namespace zelvo
