// The phone's screen: shows the stage's frame, turns the mouse and a touch screen into fingers, and holds
// the native controls, with the banner and the dialogs above them.
#pragma once

#include <QTouchEvent>
#include <QWidget>
#include <future>
#include <optional>

#include "engine/geometry.h"
#include "engine/loop.h"
#include "engine/renderer.h"

namespace zelvo {

class Banner;
class DialogLayer;
class Stage;

class Screen final : public QWidget {
 public:
  enum class Notch { None, Shown };

  Screen(QWidget& window, Loop& loop, Notch notch);

  /// Null shows nothing.
  void showStage(Stage* stage);
  /// Gives the shown window its pixels at once, and makes their pages on a thread of its own, so that the
  /// first frame's copy needn't wait for them: the app is made meanwhile.
  void prepareWindowPixels();
  /// Paints whatever has changed on the stage.
  void refresh();
  void cancelTouches();

  const Renderer& renderer() const { return *renderer_; }
  DialogLayer& dialogs() const { return dialogs_; }
  Banner& banner() const { return banner_; }

  /// The window's pixels to a content unit.
  double unit() const;
  QPointF toWidget(Point point) const;
  Point toContent(QPointF point) const;
  /// Takes a click that a native control passes on, at a point of this widget.
  void passMouse(const QMouseEvent& event, QPointF at);
  /// Lays a native control over a box of the content, or hides it.
  void place(QWidget& control, const std::optional<Rect>& box) const;

  /// How many web views exist, and how many of them are loading a page.
  int webViews = 0;
  int loadingPages = 0;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  /// The app decides which field has the keyboard.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void takeMouse(const QMouseEvent& event);
  void takeTouches(const QTouchEvent& event);
  void pinch(Point center, double factor);
  void paintNotch(QPainter& painter) const;

  Notch notch_;
  Stage* stage_ = nullptr;
  std::optional<Renderer> renderer_;
  Banner& banner_;
  DialogLayer& dialogs_;
  /// The window's pixels whose pages have all been made, or are being made.
  const uchar* windowWithPages_ = nullptr;
  std::future<void> windowPages_;
};

}  // namespace zelvo
