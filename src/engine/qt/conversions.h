// Between the engine's own value types and Qt's.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <string>
#include <string_view>

#include "base/color.h"
#include "engine/geometry.h"

namespace zelvo {

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The UTF-16 code units of `text`.
inline std::u16string_view toUnits(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QPointF toQt(Point point) {
  return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Transform& t) {
  return {t.xx, t.yx, t.xy, t.yy, t.dx, t.dy};
}

inline QColor toQt(Color color) {
  const auto byte = [](double component) { return qRound(std::clamp(component, 0.0, 1.0) * 255); };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

inline Size fromQt(QSizeF size) {
  return {size.width(), size.height()};
}

/// Each edge goes to the nearest pixel, so that neighbours meet exactly; a hairline keeps one pixel.
inline QRect snapToPixels(const Rect& rect) {
  constexpr double farAway = 1e6;
  const auto snap = [&](double edge) { return qRound(std::clamp(edge, -farAway, farAway)); };
  const QPoint corner(snap(rect.x), snap(rect.y));
  return {corner,
          QSize(std::max(snap(rect.right()) - corner.x(), 1), std::max(snap(rect.bottom()) - corner.y(), 1))};
}

inline QImage transparentImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace zelvo
