// The figures that are drawn from geometry: rectangles, circles and polygons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/figure.h"

namespace zelvo {

struct Stroke {
  double width = 0;
  Color color = colors::white;

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// Takes the place of the fill.
struct Gradient {
  enum class Direction { Down, Right };

  Color from;
  Color to;
  Direction direction = Direction::Down;

  friend bool operator==(const Gradient&, const Gradient&) = default;
};

/// A figure with an outline, which is stroked along its middle.
class Shape : public Figure {
 public:
  const Stroke& stroke() const { return stroke_; }
  void setStroke(Stroke stroke) { change(stroke_, stroke); }
  const std::optional<Gradient>& gradient() const { return gradient_; }
  void setGradient(std::optional<Gradient> gradient) { change(gradient_, gradient); }

  Rect inkBounds() const override { return localBounds().grown(stroke_.width); }

 protected:
  template <class Options>
  Shape(Stage& stage, Size size, const Options& options)
      : Figure(stage, size, options), stroke_(options.stroke) {}

 private:
  Stroke stroke_;
  std::optional<Gradient> gradient_;
};

struct RectangleOptions {
  Size size;
  double radius = 0;
  Point at;
  Anchor anchor = anchors::center;
  Color fill = colors::white;
  std::optional<Gradient> gradient;
  Stroke stroke;
  std::string id;
};

class Rectangle : public Shape {
 public:
  using Options = RectangleOptions;

  /// An opening that is neither painted nor touched, in the rectangle's own coordinates.
  struct Hole {
    Rect box;
    double radius = 0;

    friend bool operator==(const Hole&, const Hole&) = default;
  };

  Rectangle(Stage& stage, const Options& options);

  void setRadius(double radius) { change(radius_, radius); }
  void setHole(std::optional<Hole> hole) { change(hole_, hole); }

  bool contains(Point point) const override;
  bool isOpaque() const override;
  bool isPlainFill() const override { return isPlain(); }
  void paint(Canvas& canvas) const override;

 private:
  bool isPlain() const { return radius_ == 0 && !hole_ && !gradient() && stroke().width == 0; }

  double radius_;
  std::optional<Hole> hole_;
};

struct CircleOptions {
  double radius = 0;
  Point at;
  Anchor anchor = anchors::center;
  Color fill = colors::white;
  Stroke stroke;
  std::string id;
};

class Circle : public Shape {
 public:
  using Options = CircleOptions;

  Circle(Stage& stage, const Options& options);

  bool contains(Point point) const override;
  void paint(Canvas& canvas) const override;
  bool covers(const Transform& toArea, const Rect& area) const override;
  /// Of a plain disc, only the ring between its old and new edges, so that a growing circle that fills the
  /// screen doesn't paint it all again on every frame.
  std::optional<std::vector<Rect>> damageOfMove(const Transform& before, const Transform& after,
                                                const Rect& clip) const override;
  /// A plain disc that grows about its centre by a pixel or more, so that its old edge is then wholly inside.
  bool growsOver(const Transform& before, const Transform& after, double density) const override;
};

struct PolygonOptions {
  /// The box around the corners becomes the figure's box. Two corners and a stroke make a line.
  std::vector<Point> corners;
  Point at;
  Anchor anchor = anchors::center;
  Color fill = colors::white;
  Stroke stroke;
  std::string id;
};

class Polygon : public Shape {
 public:
  using Options = PolygonOptions;

  Polygon(Stage& stage, const Options& options);

  bool contains(Point point) const override;
  void paint(Canvas& canvas) const override;

 private:
  /// As fractions of the box, so that they follow its size.
  std::vector<Anchor> corners_;
};

}  // namespace zelvo
