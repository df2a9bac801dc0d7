#include "desktop/qt/screen.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/pages.h"
#include "desktop/qt/banner.h"
#include "desktop/qt/dialog_layer.h"
#include "engine/stage.h"
#include "engine/touch_router.h"

namespace zelvo {
namespace {

constexpr int mouseFinger = 0;
constexpr int firstPinchFinger = 1;
constexpr int firstTouchFinger = 3;

constexpr double anglePerWheelStep = 120;
constexpr double unitsPerWheelStep = 110;
constexpr double zoomPerWheelStep = 1.12;
constexpr double pinchReach = 40;

constexpr Size notchSize{250, 34};
constexpr double notchRadius = 20;

/// Copies a row in blocks of fixed size. The C library copies a long row with one string instruction, which
/// on some processors runs several times slower than plain moves when the two rows aren't aligned alike, as
/// a frame's rows and a window's often aren't; and a full repaint copies millions of pixels.
void copyRow(uchar* to, const uchar* from, qsizetype bytes) {
  constexpr qsizetype block = 64;
  for (; bytes >= block; bytes -= block, to += block, from += block) std::memcpy(to, from, block);
  std::memcpy(to, from, bytes);
}

/// The window's own pixels, where they are an image.
QImage* windowImage(QPaintDevice* device) {
  return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

/// Copies the frame straight into the window's pixels where they are an image of the same kind, a pixel of
/// the frame to a pixel of the window. Answers whether it could.
bool copyFrame(QPainter& painter, const QImage& frame, const QRegion& region, const uchar*& windowWithPages,
               std::future<void>& windowPages) {
  QPaintEngine* engine = painter.paintEngine();
  QImage* image =
      engine && engine->type() == QPaintEngine::Raster ? windowImage(engine->paintDevice()) : nullptr;
  if (!image) return false;
  auto& window = *image;
  // The frame is opaque, so its pixels are the same in either. A shared image would be copied on writing.
  if ((window.format() != QImage::Format_RGB32 && window.format() != QImage::Format_ARGB32_Premultiplied) ||
      !window.isDetached()) {
    return false;
  }
  const QTransform toWindow = painter.deviceTransform();
  const double ratio = painter.device()->devicePixelRatioF();
  if (toWindow.type() > QTransform::TxScale || toWindow.m11() != ratio || toWindow.m22() != ratio ||
      toWindow.dx() != std::round(toWindow.dx()) || toWindow.dy() != std::round(toWindow.dy())) {
    return false;
  }
  if (std::exchange(windowWithPages, window.constBits()) != window.constBits()) {
    windowPages = {};
    makePages(window.bits(), window.sizeInBytes(), MapTurns::Keep);
  } else if (windowPages.valid()) {
    windowPages.get();
  }
  const QPoint corner(static_cast<int>(toWindow.dx()), static_cast<int>(toWindow.dy()));
  QRegion pixels;
  for (const QRect& area : region) pixels += toWindow.mapRect(QRectF(area)).toAlignedRect();
  pixels &= frame.rect().translated(corner) & window.rect();
  if (const QRegion clip = engine->systemClip(); !clip.isEmpty()) pixels &= clip;

  for (const QRect& area : pixels) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      copyRow(window.scanLine(y) + area.left() * sizeof(QRgb),
              frame.constScanLine(y - corner.y()) + (area.left() - corner.x()) * sizeof(QRgb),
              area.width() * sizeof(QRgb));
    }
  }
  return true;
}

}  // namespace

Screen::Screen(QWidget& window, Loop& loop, Notch notch)
    : QWidget(&window), notch_(notch), banner_(*new Banner(*this, loop)), dialogs_(*new DialogLayer(*this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
}

void Screen::showStage(Stage* stage) {
  stage_ = stage;
  renderer_.reset();
  if (!stage) return;
  renderer_.emplace(*stage);
  // The window has its size by now, and its first frame comes once the app has been made.
  const double ratio = devicePixelRatioF();
  renderer_->prepare(std::ceil(width() * ratio), std::ceil(height() * ratio));
}

void Screen::prepareWindowPixels() {
  QBackingStore* store = window()->backingStore();
  if (!store) return;
  // Qt gives the window pixels of this size before its first paint, and keeps them while it has that size.
  store->resize(window()->size());
  const QImage* image = windowImage(store->paintDevice());
  if (!image || image->isNull()) return;
  windowWithPages_ = image->constBits();
  // Nothing of the image's is written, nor read, since Qt may paint it meanwhile: only the pages of its
  // pixels are made, in turns that the loop, which maps and frees memory as it makes the app, has the map
  // between.
  windowPages_ = std::async(std::launch::async, makePages, const_cast<uchar*>(image->constBits()),
                            static_cast<std::size_t>(image->sizeInBytes()), MapTurns::Give);
}

void Screen::refresh() {
  if (!renderer_) return;
  const double ratio = devicePixelRatioF();
  renderer_->resize(std::ceil(width() * ratio), std::ceil(height() * ratio));
  for (const PixelRect& area : renderer_->render()) {
    update(QRectF(area.x / ratio, area.y / ratio, area.width / ratio, area.height / ratio).toAlignedRect());
  }
}

void Screen::cancelTouches() {
  if (stage_) stage_->touches().cancelAll();
}

double Screen::unit() const {
  return stage_ ? width() / stage_->screenArea().width : 1;
}

QPointF Screen::toWidget(Point point) const {
  return QPointF(point.x - stage_->screenArea().x, point.y) * unit();
}

Point Screen::toContent(QPointF point) const {
  return {point.x() / unit() + stage_->screenArea().x, point.y() / unit()};
}

void Screen::place(QWidget& control, const std::optional<Rect>& box) const {
  if (box) {
    control.setGeometry(
        QRectF(toWidget(box->at(anchors::topLeft)), toWidget(box->at(anchors::bottomRight))).toRect());
  }
  if (control.isHidden() && box) control.stackUnder(&banner_);
  control.setVisible(box.has_value());
}

void Screen::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!renderer_ || renderer_->pixels().empty()) return painter.fillRect(rect(), Qt::black);

  const QImage frame(reinterpret_cast<const uchar*>(renderer_->pixels().data()), renderer_->width(),
                     renderer_->height(), QImage::Format_RGB32);
  if (!copyFrame(painter, frame, event->region(), windowWithPages_, windowPages_)) {
    painter.setClipRegion(event->region());
    painter.drawImage(QRectF({}, QSizeF(frame.size()) / devicePixelRatioF()), frame);
  }
  if (notch_ == Notch::Shown) paintNotch(painter);
}

void Screen::paintNotch(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(width() / 2.0, 0);
  painter.scale(unit(), unit());
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(
      QRectF(-notchSize.width / 2, -notchRadius, notchSize.width, notchSize.height + notchRadius),
      notchRadius, notchRadius);
}

void Screen::resizeEvent(QResizeEvent*) {
  dialogs_.setGeometry(rect());
  banner_.fitToScreen();
  // The first size comes before the app has started, and there is nothing to paint yet.
  if (renderer_ && !renderer_->pixels().empty()) refresh();
}

bool Screen::event(QEvent* event) {
  if (!stage_) return QWidget::event(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: takeMouse(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::TouchBegin:
      // A touch that a native control ignores comes back to it as a click.
      if (childAt(static_cast<QTouchEvent*>(event)->point(0).position().toPoint())) return false;
      [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: takeTouches(*static_cast<QTouchEvent*>(event)); return true;
    case QEvent::TouchCancel: cancelTouches(); return true;
    default: return QWidget::event(event);
  }
}

void Screen::takeMouse(const QMouseEvent& event) {
  const bool begins = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
  if (begins && childAt(event.position().toPoint())) return;
  passMouse(event, event.position());
}

void Screen::passMouse(const QMouseEvent& event, QPointF at) {
  if (!stage_) return;
  const bool moved = event.type() == QEvent::MouseMove;
  if (!moved && event.button() != Qt::LeftButton) return;
  const TouchPhase phase = moved                ? TouchPhase::Moved
                           : event.isEndEvent() ? TouchPhase::Ended
                                                : TouchPhase::Began;
  stage_->touches().touch(phase, mouseFinger, toContent(at));
}

void Screen::takeTouches(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Stationary) continue;
    const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                             : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
    stage_->touches().touch(phase, firstTouchFinger + point.id(), toContent(point.position()));
  }
}

void Screen::wheelEvent(QWheelEvent* event) {
  if (!stage_ || childAt(event->position().toPoint())) return;
  const Point position = toContent(event->position());
  const Point steps = Point(event->angleDelta().x(), event->angleDelta().y()) * (1 / anglePerWheelStep);
  if (event->modifiers() & Qt::ControlModifier) return pinch(position, std::pow(zoomPerWheelStep, steps.y));
  stage_->touches().wheel({position, steps * unitsPerWheelStep});
}

void Screen::pinch(Point center, double factor) {
  const auto spread = [&](TouchPhase phase, double reach) {
    stage_->touches().touch(phase, firstPinchFinger, center - Point{reach, 0});
    stage_->touches().touch(phase, firstPinchFinger + 1, center + Point{reach, 0});
  };
  spread(TouchPhase::Began, pinchReach);
  spread(TouchPhase::Moved, pinchReach * factor);
  // Not ended, which over a button would press it.
  spread(TouchPhase::Cancelled, pinchReach * factor);
}

}  // namespace zelvo
