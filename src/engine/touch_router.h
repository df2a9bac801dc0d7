// Takes the fingers and the wheel from the platform and finds the nodes that should hear them.
#pragma once

#include <map>
#include <vector>

#include "engine/touch.h"

namespace zelvo {

class Node;
class Stage;

class TouchRouter {
 public:
  explicit TouchRouter(Stage& stage) : stage_(stage) {}

  /// Each of these runs as an event of the loop.
  void touch(TouchPhase phase, int finger, Point position);
  void wheel(const WheelEvent& event);
  /// Cancels every touch, as when a system dialog comes up.
  void cancelAll();

  /// The nodes that an event at `position` would visit, in order.
  std::vector<Weak<Node>> nodesAt(Point position) const;

  void capture(int finger, Node& node);
  void release(int finger, const Node& node);

 private:
  struct Finger {
    Point start;
    Point position;
    Duration startTime{};
    bool hasTravelled = false;
    /// Once captured, a touch never goes back to hit testing, even if its holder lets go or is removed.
    bool captured = false;
    Weak<Node> holder;
    std::vector<Weak<Node>> displaced;
  };

  void deliver(const TouchEvent& event);
  void tap(Point position, const std::vector<Weak<Node>>& nodes);

  Stage& stage_;
  std::map<int, Finger> fingers_;
  TapEvent lastTap_{.count = 0};
  Duration lastTapTime_{};
};

}  // namespace zelvo
