// The events of fingers and of the mouse wheel. Positions are in content units on the screen.
#pragma once

#include "engine/geometry.h"
#include "engine/loop.h"

namespace zelvo {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int finger = 0;
  Point position;
  /// Where this finger came down.
  Point start;
  Duration time{};

  Point travel() const { return position - start; }
  bool isLast() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Follows a short touch that hardly moved, once that has ended.
struct TapEvent {
  Point position;
  /// 2 for the second tap of a double tap, and so on.
  int count = 1;
};

struct WheelEvent {
  Point position;
  /// How far a finger would have dragged the content.
  Point distance;
};

}  // namespace zelvo
