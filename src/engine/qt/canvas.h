// What a figure paints itself on, in its own coordinates. Whatever stands upright lands on whole pixels.
#pragma once

#include <QPainter>
#include <memory>

#include "base/color.h"
#include "engine/geometry.h"

namespace zelvo {

class Artwork;
class RasterCache;
class Shape;

class Canvas {
 public:
  /// `density` is how many pixels a unit has when no node is scaled.
  Canvas(QPainter& painter, RasterCache& rasters, double density, const Transform& toPixels, double opacity)
      : painter_(painter), rasters_(rasters), density_(density), toPixels_(toPixels), opacity_(opacity) {}

  void fillRect(const Rect& rect, Color color);
  /// Fills `rect` but for `hole`, which lies within it. Only for a canvas that stands upright.
  void fillAround(const Rect& rect, const Rect& hole, Color color);
  bool isUpright() const { return toPixels_.isAxisAligned(); }
  /// Fills and strokes `outline` as `shape` says.
  void drawShape(const QPainterPath& outline, const Shape& shape);
  /// The ellipse in `box`.
  void drawEllipse(const Rect& box, const Shape& shape);
  void drawArtwork(const std::shared_ptr<const Artwork>& artwork, const Rect& rect, Color tint);

 private:
  void prepare(const Transform& transform, double opacity);
  QImage& target() const { return *static_cast<QImage*>(painter_.device()); }
  /// In the painter's current coordinates.
  QRect clip() const { return painter_.clipBoundingRect().toRect(); }

  QPainter& painter_;
  RasterCache& rasters_;
  double density_;
  Transform toPixels_;
  double opacity_;
};

}  // namespace zelvo
