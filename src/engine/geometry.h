// Points, sizes, rectangles and transforms. Unless a name says otherwise they are in content units, with
// y growing downwards.
#pragma once

#include <optional>

namespace zelvo {

struct Point {
  double x = 0;
  double y = 0;

  double length() const;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// A point of a box as fractions of its width and height.
using Anchor = Point;

namespace anchors {
inline constexpr Anchor topLeft{0, 0};
inline constexpr Anchor top{0.5, 0};
inline constexpr Anchor topRight{1, 0};
inline constexpr Anchor left{0, 0.5};
inline constexpr Anchor center{0.5, 0.5};
inline constexpr Anchor right{1, 0.5};
inline constexpr Anchor bottomLeft{0, 1};
inline constexpr Anchor bottom{0.5, 1};
inline constexpr Anchor bottomRight{1, 1};
}  // namespace anchors

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect centeredOn(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
  }

  constexpr double left() const { return x; }
  constexpr double top() const { return y; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point at(Anchor anchor) const { return {x + width * anchor.x, y + height * anchor.y}; }
  constexpr Point center() const { return at(anchors::center); }
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
  }
  /// Whether `inner` lies within, edges included. `slack` forgives edges that a rounding has put that far
  /// outside, as a union's right and bottom edges can be.
  constexpr bool contains(const Rect& inner, double slack = 0) const {
    return inner.x >= x - slack && inner.right() <= right() + slack && inner.y >= y - slack &&
           inner.bottom() <= bottom() + slack;
  }
  constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  Rect intersected(const Rect& other) const;
  /// An empty rectangle adds nothing.
  Rect united(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (xx·x + xy·y + dx, yx·x + yy·y + dy).
struct Transform {
  double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

  static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise.
  static Transform rotation(double degrees);

  constexpr bool isAxisAligned() const { return yx == 0 && xy == 0; }
  constexpr Point map(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  /// The box around the mapped corners.
  Rect map(const Rect& rect) const;
  std::optional<Transform> inverted() const;

  /// `inner` is applied first.
  friend Transform operator*(const Transform& outer, const Transform& inner);
  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace zelvo
