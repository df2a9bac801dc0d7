#include "engine/shapes.h"

#include <QPainterPath>
#include <algorithm>

#include "engine/qt/canvas.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

QPainterPath roundedBox(const Rect& box, double radius) {
  radius = std::min({radius, box.width / 2, box.height / 2});
  QPainterPath path;
  path.addRoundedRect(toQt(box), radius, radius);
  return path;
}

QPolygonF polygonIn(const Rect& box, const std::vector<Anchor>& corners) {
  QPolygonF polygon;
  for (const Anchor corner : corners) polygon << toQt(box.at(corner));
  return polygon;
}

}  // namespace

Rectangle::Rectangle(Stage& stage, const Options& options)
    : Shape(stage, options.size, options), radius_(options.radius) {
  setGradient(options.gradient);
}

bool Rectangle::contains(Point point) const {
  return Shape::contains(point) && !(hole_ && roundedBox(hole_->box, hole_->radius).contains(toQt(point)));
}

bool Rectangle::isOpaque() const {
  return isPlain() && fill().alpha >= 1;
}

void Rectangle::paint(Canvas& canvas) const {
  if (isPlain()) return canvas.fillRect(localBounds(), fill());
  QPainterPath path = roundedBox(localBounds(), radius_);
  if (hole_) path = path.subtracted(roundedBox(hole_->box, hole_->radius));
  canvas.drawShape(path, *this);
}

Circle::Circle(Stage& stage, const Options& options)
    : Shape(stage, {2 * options.radius, 2 * options.radius}, options) {}

bool Circle::contains(Point point) const {
  return Point{point.x / width(), point.y / height()}.length() <= 0.5;
}

void Circle::paint(Canvas& canvas) const {
  QPainterPath path;
  path.addEllipse(toQt(localBounds()));
  canvas.drawShape(path, *this);
}

Polygon::Polygon(Stage& stage, const Options& options) : Shape(stage, {}, options) {
  QPolygonF polygon;
  for (const Point corner : options.corners) polygon << toQt(corner);
  // A level or upright line still needs a box to be placed and painted by.
  constexpr double thinnest = 0.01;
  const QRectF box = polygon.boundingRect();
  const Size size{std::max(box.width(), thinnest), std::max(box.height(), thinnest)};
  Figure::setSize(size);
  for (const Point corner : options.corners) {
    corners_.push_back({(corner.x - box.x()) / size.width, (corner.y - box.y()) / size.height});
  }
}

bool Polygon::contains(Point point) const {
  return polygonIn(localBounds(), corners_).containsPoint(toQt(point), Qt::OddEvenFill);
}

void Polygon::paint(Canvas& canvas) const {
  QPainterPath path;
  path.addPolygon(polygonIn(localBounds(), corners_));
  path.closeSubpath();
  canvas.drawShape(path, *this);
}

}  // namespace zelvo
