/*
 * Turns scripted touches, wheel steps and keys into Qt events, sent straight to the widgets of the
 * phone's window, and reads back what those widgets show. A press chooses the widget that the rest
 * of its touch goes to, while keys go to whichever widget has the focus. Sending is synchronous,
 * but network answers, page loads and deferred deletions move on only while events are processed,
 * so a script has to call processEvents between its steps.
 */
#include "desktop/remote_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "base/text.h"
#include "desktop/phone.h"
#include "desktop/qt/phone_window.h"
#include "desktop/qt/screen.h"

namespace zelvo {
namespace {

constexpr int anglePerWheelStep = 120;

bool sendKey(const Screen& screen, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  // Handling the press may delete the widget, for example by closing a dialog. The pointer then
  // turns null and the release is left out, yet the key still counts as delivered.
  const QPointer<QWidget> target = screen.focusWidget();
  if (!target || !target->isVisible()) return false;
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    if (target) QApplication::sendEvent(target, &event);
  }
  // Runs the queued signal and slot calls that the key set off, so that their effects are there
  // when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  return true;
}

// Qt counts a wheel's turn in eighths of a degree, 120 to a usual notch: 1 step is sent as 120,
// and -0.5 as -60. The event goes to the screen itself, whatever child lies under the point.
void sendWheel(Screen& screen, Point position, double steps, Qt::KeyboardModifiers modifiers) {
  const QPointF point = screen.toWidget(position);
  QWheelEvent event(point, screen.mapToGlobal(point), {}, {0, qRound(steps * anglePerWheelStep)},
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&screen, &event);
}

}  // namespace

// A type of its own, so that the header can declare it without including Qt.
struct RemoteControl::Grab : QPointer<QWidget> {};

RemoteControl::RemoteControl(Phone& phone)
    : phone_(phone), screen_(phone.window_->screen()), grab_(std::make_unique<Grab>()) {}

// Defined here because the unique_ptr needs the whole of Grab to delete it.
RemoteControl::~RemoteControl() = default;

void RemoteControl::mouse(TouchPhase phase, Point position) {
  const QPointF point = screen_.toWidget(position);
  QPointer<QWidget>& target = *grab_;
  if (phase == TouchPhase::Began) {
    // The native controls are put in their places when the stage is painted.
    phone_.engine().stage.willPaint.emit();
    // Finds the innermost visible child at the point, or null where only the screen is.
    QWidget* child = screen_.childAt(point.toPoint());
    target = child ? child : &screen_;
  }
  // Null before the first press, and after the pressed widget was deleted during the touch; the
  // rest of that touch is then dropped.
  if (!target) return;
  if (phase == TouchPhase::Cancelled) return screen_.cancelTouches();

  const auto type = phase == TouchPhase::Began   ? QEvent::MouseButtonPress
                    : phase == TouchPhase::Moved ? QEvent::MouseMove
                                                 : QEvent::MouseButtonRelease;
  // Qt wants first the button that caused the event, then those still held after it. A move is
  // caused by none with the left one held; a release is caused by the left one with none held.
  QMouseEvent event(type, target->mapFrom(&screen_, point), screen_.mapToGlobal(point),
                    phase == TouchPhase::Moved ? Qt::NoButton : Qt::LeftButton,
                    phase == TouchPhase::Ended ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void RemoteControl::wheel(Point position, double steps) {
  sendWheel(screen_, position, steps, Qt::NoModifier);
}

void RemoteControl::pinchWheel(Point position, double steps) {
  sendWheel(screen_, position, steps, Qt::ControlModifier);
}

bool RemoteControl::type(const std::string& text) {
  phone_.engine().stage.willPaint.emit();
  // Stops at the first character that finds no target, so the ones before it stay typed. Each code
  // point is a key press of its own, and an emoji made of several arrives in pieces. An empty text
  // answers true even without a focused control.
  return std::ranges::all_of(toCodePoints(text), [this](char32_t character) {
    if (character == U'\n') return press(Key::Enter);
    return sendKey(screen_, Qt::Key_unknown, Qt::NoModifier, QString::fromStdString(toUtf8(character)));
  });
}

bool RemoteControl::paste(const std::string& text) {
  // Replaces the clipboard's text even when no control then takes the paste.
  QApplication::clipboard()->setText(QString::fromStdString(text));
  return sendKey(screen_, Qt::Key_V, Qt::ControlModifier);
}

bool RemoteControl::press(Key key) {
  switch (key) {
    case Key::Enter: return sendKey(screen_, Qt::Key_Return, Qt::NoModifier, "\r");
    case Key::Backspace: return sendKey(screen_, Qt::Key_Backspace, Qt::NoModifier);
    case Key::Delete: return sendKey(screen_, Qt::Key_Delete, Qt::NoModifier);
    case Key::Left: return sendKey(screen_, Qt::Key_Left, Qt::NoModifier);
    case Key::Right: return sendKey(screen_, Qt::Key_Right, Qt::NoModifier);
    case Key::SelectAll: return sendKey(screen_, Qt::Key_A, Qt::ControlModifier);
    case Key::Copy: return sendKey(screen_, Qt::Key_C, Qt::ControlModifier);
    case Key::Undo: return sendKey(screen_, Qt::Key_Z, Qt::ControlModifier);
    case Key::Redo: return sendKey(screen_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    case Key::Tab: return sendKey(screen_, Qt::Key_Tab, Qt::NoModifier, "\t");
    case Key::ShiftTab: return sendKey(screen_, Qt::Key_Backtab, Qt::ShiftModifier);
  }
  return false;
}

std::string RemoteControl::clipboard() const {
  return QApplication::clipboard()->text().toStdString();
}

void RemoteControl::processEvents(Duration patience) {
  QTimer alarm;
  // The wait below ends with any event, and the timer's own is one, so it lasts no longer than
  // `patience` when nothing else arrives.
  if (patience > 0ms) alarm.start(patience);
  QCoreApplication::processEvents(patience > 0ms ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  // Processing events outside a running event loop leaves deferred deletions undone, and widgets
  // given to deleteLater, such as a closed web view, would pile up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool RemoteControl::hasWebViews() const {
  return screen_.webViews > 0;
}

bool RemoteControl::isLoadingPage() const {
  return screen_.loadingPages > 0;
}

std::vector<ScreenItem> RemoteControl::nativeItems() const {
  std::vector<ScreenItem> items;
  for (const QWidget* widget : screen_.findChildren<QWidget*>()) {
    if (!widget->isVisible() ||
        !(qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget))) {
      continue;
    }
    // Labels and buttons both have a "text" property, so one read serves for both. Zero-width
    // spaces are dropped, and "A && B", Qt's spelling of a plain ampersand beside shortcut marks,
    // becomes "A & B".
    const QString text = widget->property("text").toString().remove(QChar(0x200B)).replace("&&", "&");
    const Point corner = screen_.toContent(widget->mapTo(&screen_, QPointF()));
    // Widget pixels become the screen's units: 90 pixels at 1.5 to a unit are 60.
    const Rect bounds{corner.x, corner.y, widget->width() / screen_.unit(),
                      widget->height() / screen_.unit()};
    items.push_back({widget->objectName().toStdString(), text.toStdString(), bounds});
  }
  return items;
}

void RemoteControl::paint() {
  screen_.refresh();
}

bool RemoteControl::saveScreenshot(const Path& file) {
  paint();
  // A bare file name has no parent folder to make.
  if (file.has_parent_path()) makeFolder(file.parent_path());
  return screen_.grab().save(QString::fromStdString(file), "PNG");
}

}  // namespace zelvo
