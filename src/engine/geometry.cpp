/*
 * Works out the parts of rectangles and transforms that the header leaves out. Nothing here keeps
 * state: each function returns a new value, and an empty overlap or a transform without an inverse
 * has a result of its own.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {

double Point::length() const {
  return std::hypot(x, y);
}

Rect Rect::intersected(const Rect& other) const {
  const double newLeft = std::max(x, other.x);
  const double newTop = std::max(y, other.y);
  const Rect result{newLeft, newTop, std::min(right(), other.right()) - newLeft,
                    std::min(bottom(), other.bottom()) - newTop};
  // Boxes at x 0 to 10 and 15 to 20 give a width of 10 - 15 = -5, so a plain empty box is
  // returned.
  return result.isEmpty() ? Rect() : result;
}

Rect Rect::united(const Rect& other) const {
  if (other.isEmpty()) return *this;
  if (isEmpty()) return other;
  const double newLeft = std::min(x, other.x);
  const double newTop = std::min(y, other.y);
  return {newLeft, newTop, std::max(right(), other.right()) - newLeft,
          std::max(bottom(), other.bottom()) - newTop};
}

Transform Transform::rotation(double degrees) {
  // Whole turns give the exact identity. The sine of 2π comes out slightly off zero, and
  // isAxisAligned() would then be false.
  if (std::fmod(degrees, 360) == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Rect Transform::map(const Rect& rect) const {
  // A quarter turn makes a 40 by 10 box about 10 by 40.
  return Rect::centeredOn(map(rect.center()), {std::abs(xx) * rect.width + std::abs(xy) * rect.height,
                                               std::abs(yx) * rect.width + std::abs(yy) * rect.height});
}

std::optional<Transform> Transform::inverted() const {
  const double area = xx * yy - xy * yx;
  if (area == 0) return std::nullopt;
  return Transform{
      yy / area, -yx / area, -xy / area, xx / area, (xy * dy - yy * dx) / area, (yx * dx - xx * dy) / area};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const Point origin = outer.map(Point{inner.dx, inner.dy});
  return {outer.xx * inner.xx + outer.xy * inner.yx,
          outer.yx * inner.xx + outer.yy * inner.yx,
          outer.xx * inner.xy + outer.xy * inner.yy,
          outer.yx * inner.xy + outer.yy * inner.yy,
          origin.x,
          origin.y};
}

}  // namespace zelvo
