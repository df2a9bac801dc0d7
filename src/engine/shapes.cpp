#include "engine/shapes.h"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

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

/// A ring is covered by this many bands, each with a box on either side of what stays inside.
constexpr int ringBands = 12;
/// Keeps the smoothed edges, and whatever rounding moves them, out of what is taken to stay the same.
constexpr double edgeSlack = 2;

/// Of a row of the screen.
struct Span {
  double start = 0;
  double end = 0;

  bool isEmpty() const { return start >= end; }
  Span around(const Span& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(start, other.start), std::max(end, other.end)};
  }
  Span within(const Span& other) const { return {std::max(start, other.start), std::min(end, other.end)}; }
};

struct Disc {
  Point center;
  double radius = 0;

  Rect box() const { return Rect::centeredOn(center, {2 * radius, 2 * radius}); }
  /// Of a band of the screen: where the disc shows in some row of it, or in every row.
  Span reach(double top, double bottom, bool everyRow) const {
    const double distance = everyRow ? std::max(std::abs(top - center.y), std::abs(bottom - center.y))
                                     : std::max({center.y - bottom, top - center.y, 0.0});
    if (distance >= radius) return {};
    const double half = std::sqrt(radius * radius - distance * distance);
    return {center.x - half, center.x + half};
  }
};

/// Only a transform that keeps a circle round, with no turn that would change how its edge is smoothed.
std::optional<Disc> discOf(const Transform& transform, double radius) {
  if (!transform.isAxisAligned() || transform.xx <= 0 || transform.xx != transform.yy) return std::nullopt;
  return Disc{transform.map(Point{}), radius * transform.xx};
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
  // Upright, with square corners and a square hole inside, it is a few plain boxes: a path costs its whole
  // area to fill, and a hole in it has to be cut on every paint.
  const Rect box = localBounds();
  const bool squareHole = !hole_ || (hole_->radius == 0 && box.contains(hole_->box));
  if (radius_ == 0 && squareHole && !gradient() && canvas.isUpright()) {
    const Rect hole = hole_ ? hole_->box : Rect();
    canvas.fillAround(box, hole, fill());
    if (const Stroke& line = stroke(); line.width > 0) {
      // Along the middle of each edge, as a pen draws it.
      const double half = line.width / 2;
      canvas.fillAround(box.grown(half), box.grown(-half), line.color);
      if (hole_) canvas.fillAround(hole.grown(half), hole.grown(-half), line.color);
    }
    return;
  }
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
  canvas.drawEllipse(localBounds(), *this);
}

bool Circle::covers(const Transform& toArea, const Rect& area) const {
  if (fill().alpha < 1 || gradient() || stroke().width > 0 || width() != height()) return false;
  const auto disc = discOf(toArea, width() / 2);
  if (!disc) return false;
  // Beyond the edge's smoothing, a unit of the area being a pixel.
  const double reach = disc->radius - 1;
  return std::ranges::all_of(
      std::array{anchors::topLeft, anchors::topRight, anchors::bottomLeft, anchors::bottomRight},
      [&](Anchor corner) { return (area.at(corner) - disc->center).length() <= reach; });
}

std::optional<std::vector<Rect>> Circle::damageOfMove(const Transform& before, const Transform& after,
                                                      const Rect& clip) const {
  if (gradient() || stroke().width > 0 || width() != height()) return std::nullopt;
  const auto from = discOf(before, width() / 2);
  const auto to = discOf(after, width() / 2);
  if (!from || !to) return std::nullopt;

  const Rect box = from->box().united(to->box()).intersected(clip);
  std::vector<Rect> damage;
  if (box.isEmpty()) return damage;
  const double height = box.height / ringBands;
  const Span across{box.left(), box.right()};
  for (int band = 0; band < ringBands; ++band) {
    const double top = box.top() + band * height;
    const double bottom = top + height;
    const Span shown = from->reach(top, bottom, false).around(to->reach(top, bottom, false)).within(across);
    if (shown.isEmpty()) continue;
    // What both fill in every row of the band looks the same.
    Span kept = from->reach(top, bottom, true).within(to->reach(top, bottom, true));
    kept = Span{kept.start + edgeSlack, kept.end - edgeSlack}.within(shown);
    if (kept.isEmpty()) {
      damage.push_back({shown.start, top, shown.end - shown.start, height});
      continue;
    }
    if (kept.start > shown.start) damage.push_back({shown.start, top, kept.start - shown.start, height});
    if (kept.end < shown.end) damage.push_back({kept.end, top, shown.end - kept.end, height});
  }
  return damage;
}

bool Circle::growsOver(const Transform& before, const Transform& after, double density) const {
  if (fill().alpha < 1 || gradient() || stroke().width > 0 || width() != height()) return false;
  const auto from = discOf(before, width() / 2);
  const auto to = discOf(after, width() / 2);
  return from && to && from->center == to->center && (to->radius - from->radius) * density >= 1;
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
