/*
 * Runs the engine's loop from a single-shot timer on Qt's thread: each pump ticks, paints, and
 * sets the timer for the next tick. Input events and work from other threads bring that timer
 * forward. The engine side is attached by connectTo() and let go by disconnectFromStage(), after
 * which shortcuts and window changes have no effect on the platform.
 */
#include "desktop/qt/phone_window.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWindowStateChangeEvent>

#include "desktop/desktop_platform.h"
#include "desktop/qt/screen.h"

namespace zelvo {
namespace {

constexpr QColor surroundColor(24, 26, 32);
constexpr int smallestWidth = 200;
constexpr int tallestAtFirst = 960;
constexpr double shareOfDesktop = 0.88;
/// A timer's interval is an int.
constexpr Duration longestSleep = 1h;

}  // namespace

// The Screen is made as a child of this window, so Qt deletes it with the window; screen_ merely
// refers to it.
PhoneWindow::PhoneWindow(Loop& loop, const SystemInfo& device, std::optional<int> width)
    : loop_(loop),
      shape_(qRound(device.screenPixels.width), qRound(device.screenPixels.height)),
      screen_(
          *new Screen(*this, loop, device.safeInsetTop > 0 ? Screen::Notch::Shown : Screen::Notch::None)) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, surroundColor);
  setPalette(colors);

  // The height is left unbounded so that the width decides: a shape of 1000 by 2000 at 200 wide
  // becomes 200 by 400.
  const auto withWidth = [this](int pixels) {
    return shape_.scaled(pixels, QWIDGETSIZE_MAX, Qt::KeepAspectRatio);
  };
  // A desktop with 1000 pixels of height available gives 880; a much taller one is held to 960
  // below.
  const int desktop = qRound(QGuiApplication::primaryScreen()->availableSize().height() * shareOfDesktop);
  setMinimumSize(withWidth(smallestWidth));
  resize(width ? withWidth(*width)
               : shape_.scaled(QWIDGETSIZE_MAX, std::min(desktop, tallestAtFirst), Qt::KeepAspectRatio));
  screen_.resize(size());
}

void PhoneWindow::connectTo(Stage& stage, DesktopPlatform& platform) {
  platform_ = &platform;
  screen_.showStage(&stage);
  const auto bind = [this](QKeyCombination keys, Callback action) {
    auto* shortcut = new QShortcut(keys, this);
    // Holding Escape down counts as one press of back.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, guarded(connected_, std::move(action)));
  };
  bind(Qt::Key_Escape, [&platform] { platform.pressBack(); });
  bind(Qt::CTRL | Qt::Key_K, [&platform] { platform.shake(); });
}

void PhoneWindow::disconnectFromStage() {
  loop_.setWake({});
  connected_.end();
  timer_.stop();
  platform_ = nullptr;
  screen_.showStage(nullptr);
}

void PhoneWindow::runLoop() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { pump(); });
  // The timer may be set far ahead, so the end of an event pulls the next pump to right away.
  loop_.eventEnded.connect(connected_, [this] { timer_.start(0); });
  // What another thread delivers wakes Qt's loop, which looks for it before it sleeps again.
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
  loop_.setWake([dispatcher] { dispatcher->wakeUp(); });
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
          guarded(connected_, Callback([this] {
                    // Moves the timer only when work is due and the timer isn't due already.
                    if (timer_.remainingTime() != 0 && loop_.timeToNextTick() == 0ms) timer_.start(0);
                  })));
  timer_.start(0);
}

void PhoneWindow::pump() {
  loop_.tick();
  if (!isMinimized()) screen_.refresh();
  // Asked after the tick and the painting, so that it takes account of what they scheduled. With
  // no tick to come, the timer still fires after an hour and asks again.
  timer_.start(std::min(loop_.timeToNextTick().value_or(longestSleep), longestSleep));
}

void PhoneWindow::resizeEvent(QResizeEvent*) {
  QSize fitted = shape_.scaled(size(), Qt::KeepAspectRatio);
  // Rounding alone shouldn't leave a line of the surround down one side.
  if (width() - fitted.width() <= 1) fitted.setWidth(width());
  screen_.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, rect()));
}

void PhoneWindow::changeEvent(QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !platform_) return;
  const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
  // Other state changes, such as maximizing, leave both sides equal and signal nothing.
  if (wasMinimized != isMinimized()) {
    platform_->signal(wasMinimized ? SystemEvent::Resume : SystemEvent::Suspend);
  }
}

void PhoneWindow::closeEvent(QCloseEvent*) {
  if (platform_) platform_->signal(SystemEvent::Exit);
}

}  // namespace zelvo
