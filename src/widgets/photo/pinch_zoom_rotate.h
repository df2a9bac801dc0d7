// Makes any node a body that one finger drags and two fingers zoom. It never turns.
#pragma once

#include <list>
#include <optional>

#include "engine/node.h"

namespace zelvo {

struct Frame;

struct BodyOptions {
  /// The body is kept covering this node.
  Weak<Node> frameRef;
  /// The most that the body's longer side may measure on the screen.
  std::optional<double> textureLimit;
};

/// The factor by which `body` must grow to be able to cover `frame`: 1 when it is large enough.
double growthToCover(const Rect& frame, const Rect& body);
/// The shift that makes `body` cover `frame`: none when it does.
Point shiftToCover(const Rect& frame, const Rect& body);

class PinchZoomRotate {
 public:
  /// The node owns what this answers.
  static PinchZoomRotate& addBody(const Frame& frame, Node& node, BodyOptions options = {});

  PinchZoomRotate(const Frame& frame, Node& node, BodyOptions options);

  /// Forgets every finger.
  void clearDots() { dots_.clear(); }

 private:
  /// A touch point. On a simulator it stays when the mouse lets go, so that one mouse can play two fingers.
  struct Dot {
    Point position;
    std::optional<int> finger;
    Weak<Node> circle;
    Scope scope;
  };

  bool handle(const TouchEvent& touch);
  void hold(Dot& dot, const TouchEvent& touch);
  void showDot(Dot& dot);
  void moveDot(Dot& dot, Point position);
  Point center() const;
  double spread() const;
  void placeOnScreen(Point position);
  void keepWithinLimits();

  Node& node_;
  BodyOptions options_;
  bool dotsStay_;
  std::list<Dot> dots_;
};

}  // namespace zelvo
