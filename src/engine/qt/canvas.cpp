#include "engine/qt/canvas.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/qt/blending.h"
#include "engine/qt/conversions.h"
#include "engine/qt/raster_cache.h"
#include "engine/shapes.h"

namespace zelvo {
namespace {

/// A little more than the largest screen. Anything larger is rasterised at this size and stretched.
constexpr double mostRasterPixels = 4.5e6;
constexpr double tolerance = 1e-4;

/// A node whose scale is changing would need a new raster on every frame. Its rasters come in a few sizes
/// instead, a power of two apart, each stretched to what is needed. A stretch up by a little is allowed, so
/// that a bounce a little past full size keeps the raster of full size rather than needing one of four
/// times its pixels in mid-motion.
double rasterStep(double scale) {
  constexpr double smallest = 0.5;
  constexpr double mostEnlargement = 1.25;
  return std::max(std::exp2(std::ceil(std::log2(scale / mostEnlargement) - tolerance)), smallest);
}

QSize wholePixels(Size size) {
  const auto up = [](double length) { return std::max(static_cast<int>(std::ceil(length - tolerance)), 1); };
  return {up(size.width), up(size.height)};
}

QBrush brushOf(const Shape& shape) {
  const auto& gradient = shape.gradient();
  if (!gradient) return shape.fill().alpha > 0 ? QBrush(toQt(shape.fill())) : QBrush();
  const Rect box = shape.localBounds();
  const Anchor end =
      gradient->direction == Gradient::Direction::Down ? anchors::bottomLeft : anchors::topRight;
  QLinearGradient brush(toQt(box.at(anchors::topLeft)), toQt(box.at(end)));
  brush.setStops({{0, toQt(gradient->from)}, {1, toQt(gradient->to)}});
  return brush;
}

}  // namespace

void Canvas::prepare(const Transform& transform, double opacity) {
  painter_.setTransform(toQt(transform));
  painter_.setOpacity(opacity_ * opacity);
  painter_.setRenderHint(QPainter::Antialiasing, !transform.isAxisAligned());
}

void Canvas::fillRect(const Rect& rect, Color color) {
  if (color.alpha <= 0 || rect.isEmpty()) return;
  if (toPixels_.isAxisAligned()) {
    prepare({}, 1);
    blendColor(target(), snapToPixels(toPixels_.map(rect)) & clip(),
               toQt(color.withAlpha(color.alpha * opacity_)));
  } else {
    prepare(toPixels_, 1);
    painter_.fillRect(toQt(rect), toQt(color));
  }
}

void Canvas::fillAround(const Rect& rect, const Rect& hole, Color color) {
  if (color.alpha <= 0 || rect.isEmpty()) return;
  if (hole.isEmpty()) return fillRect(rect, color);
  prepare({}, 1);
  const QRect outer = snapToPixels(toPixels_.map(rect));
  // The hole's edges are rounded as the box's are, but a thin one may vanish: nothing is painted twice.
  const Rect pixels = toPixels_.map(hole);
  const int left = std::clamp(qRound(pixels.left()), outer.left(), outer.right() + 1);
  const int right = std::clamp(qRound(pixels.right()), left, outer.right() + 1);
  const int top = std::clamp(qRound(pixels.top()), outer.top(), outer.bottom() + 1);
  const int bottom = std::clamp(qRound(pixels.bottom()), top, outer.bottom() + 1);
  const QColor tint = toQt(color.withAlpha(color.alpha * opacity_));
  const QRect area = clip();
  for (const QRect& piece : {QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), top - 1)),
                             QRect(QPoint(outer.left(), bottom), QPoint(outer.right(), outer.bottom())),
                             QRect(QPoint(outer.left(), top), QPoint(left - 1, bottom - 1)),
                             QRect(QPoint(right, top), QPoint(outer.right(), bottom - 1))}) {
    if (!piece.isEmpty()) blendColor(target(), piece & area, tint);
  }
}

void Canvas::drawShape(const QPainterPath& outline, const Shape& shape) {
  prepare(toPixels_, 1);
  // A plain box has nothing to smooth, and smoothing would blur its edges.
  const bool isBox = toPixels_.isAxisAligned() && outline.elementCount() == 5 && shape.gradient();
  painter_.setRenderHint(QPainter::Antialiasing, !isBox);
  painter_.fillPath(outline, brushOf(shape));
  if (const Stroke& stroke = shape.stroke(); stroke.width > 0) {
    painter_.strokePath(outline,
                        QPen(toQt(stroke.color), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }
}

void Canvas::drawEllipse(const Rect& box, const Shape& shape) {
  // An upright circle of one colour, however large, needs no path: a path costs its whole size to fill.
  const Rect pixels = toPixels_.map(box);
  const bool isPlainDisc = toPixels_.isAxisAligned() && std::abs(pixels.width - pixels.height) < tolerance &&
                           !shape.gradient() && shape.stroke().width <= 0 &&
                           painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
  if (!isPlainDisc) {
    QPainterPath path;
    path.addEllipse(toQt(box));
    return drawShape(path, shape);
  }
  if (shape.fill().alpha <= 0) return;
  prepare({}, 1);
  blendDisc(target(), clip(), pixels.center(), pixels.width / 2,
            toQt(shape.fill().withAlpha(shape.fill().alpha * opacity_)));
}

void Canvas::drawArtwork(const std::shared_ptr<const Artwork>& artwork, const Rect& rect, Color tint) {
  const double scale =
      std::max(std::hypot(toPixels_.xx, toPixels_.yx), std::hypot(toPixels_.xy, toPixels_.yy)) / density_;
  if (tint.alpha <= 0 || rect.isEmpty() || scale <= 0) return;

  Size wanted = rect.size() * (density_ * rasterStep(scale));
  const double excess = std::sqrt(wanted.width * wanted.height / mostRasterPixels);
  if (excess > 1) wanted = wanted * (1 / excess);
  const bool landsOnPixels =
      toPixels_.isAxisAligned() && excess <= 1 &&
      std::abs(toPixels_.xx - density_) + std::abs(toPixels_.yy - density_) < tolerance;

  QSize pixels = wholePixels(wanted);
  // Enlarging a photo ahead of time adds nothing, unless it can then be copied straight to the screen.
  const QImage* original = artwork->original();
  if (original && !landsOnPixels && (pixels.width() > original->width() || excess > 1)) {
    pixels = original->size();
  }
  const QRgb color = toQt(tint.withAlpha(1)).rgb();
  const bool asItIs = original && pixels == original->size() && color == qRgb(255, 255, 255);
  const auto rasterOf = [&](int top, int bottom) {
    return asItIs ? RasterCache::Raster{*original, {}} : rasters_.raster(artwork, pixels, color, top, bottom);
  };

  if (landsOnPixels) {
    prepare({}, tint.alpha);
    // Copied straight to the screen, it needs only the rows within the clip.
    const QPoint corner = snapToPixels(toPixels_.map(rect)).topLeft();
    const QRect rows = painter_.hasClipping() ? clip() : target().rect();
    painter_.drawImage(corner, rasterOf(rows.top() - corner.y(), rows.bottom() + 1 - corner.y()).image);
    return;
  }
  const auto [image, ink] = rasterOf(0, pixels.height());
  if (!toPixels_.isAxisAligned() && painter_.compositionMode() == QPainter::CompositionMode_SourceOver) {
    const Transform fromImage = Transform::translation(rect.at(anchors::topLeft)) *
                                Transform::scaling(rect.width / image.width(), rect.height / image.height());
    prepare({}, 1);
    const double opacity = opacity_ * tint.alpha;
    if (const Coverage* coverage = asItIs ? nullptr : rasters_.coverage(artwork, pixels, color)) {
      return blendTurned(target(), clip(), *coverage, ink, toPixels_ * fromImage,
                         toQt(tint.withAlpha(opacity)));
    }
    blendTurned(target(), clip(), image, asItIs ? inkOf(image) : ink, toPixels_ * fromImage, opacity);
  } else {
    prepare(toPixels_, tint.alpha);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(toQt(rect), image);
  }
}

}  // namespace zelvo
