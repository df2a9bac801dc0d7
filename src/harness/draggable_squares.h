// Twelve squares that are rearranged as the home menu's slots are: a long press sets them all shaking, and
// one that is then dragged onto another's place takes it. A touch on the background calms them.
#pragma once

#include <optional>
#include <vector>

#include "engine/group.h"
#include "engine/transition.h"

namespace zelvo {

class Rectangle;
struct Frame;

class DraggableSquares : public Group {
 public:
  explicit DraggableSquares(Frame& frame);

 private:
  struct Square {
    /// Moves, while the figure inside it rocks and grows.
    Group* carrier;
    Rectangle* figure;
  };
  struct Press {
    int finger;
    /// From the finger to the square's centre.
    Point offset;
  };

  Point centerOf(int place) const;
  int placeOf(Square square) const;
  void handleTouch(Square square, const TouchEvent& touch);
  void drag(Square square, Point center);
  void glideHome(int place);
  void setShaking(bool shaking);
  void swing(Rectangle& figure, double degrees);

  double top_;
  /// In the order of their places, which count from 1.
  std::vector<Square> squares_;
  bool shaking_ = false;
  std::optional<Press> press_;
  Scope longPress_{lifetime()};
};

}  // namespace zelvo
