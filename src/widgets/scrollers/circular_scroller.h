// An endless strip of thumbnails that runs on after a flick and comes to rest with one of them at the centre.
// It tells which one is passing the centre, and spans the content's width from its origin. Items count
// from 1.
#pragma once

#include <optional>
#include <vector>

#include "engine/group.h"

namespace zelvo {

struct CircularScrollerOptions {
  double itemWidth = 0;
  double itemMargin = 0;
};

class CircularScroller : public Group {
 public:
  using Options = CircularScrollerOptions;

  CircularScroller(Stage& stage, Options options);

  /// The strip. Put the items in here, each with its origin at its middle, and lay them out with reset().
  Group& group() const { return strip_; }
  std::vector<Node*> getAllThumbnails() const;

  /// Whether the user can move it.
  void play();
  void stop();
  /// Ends the momentum and puts the items in a row, in their order.
  void reset();
  /// Brings that item to the centre at once.
  Node& goTo(int item);
  /// Glides that item to the centre.
  void slideTo(int item);

  /// An item has come near the centre.
  Signal<Node& /*object*/, int /*item*/> centered;

 private:
  struct Drag {
    int finger;
    double lastX;
    Duration lastTime;
  };

  double step() const { return options_.itemWidth + options_.itemMargin; }
  bool handleTouch(const TouchEvent& touch);
  void follow(const TouchEvent& touch);
  void coast();
  /// Glides on to where an item stands at the centre, from the speed that the strip has.
  void settle();
  void glide(double distance, Duration time);
  void halt();
  void moveStrip(double distance);

  Options options_;
  Group& strip_;
  bool playing_ = false;
  /// In units a frame.
  double speed_ = 0;
  std::optional<Drag> drag_;
  std::vector<bool> nearCenter_;
  Scope momentum_{lifetime()};
};

}  // namespace zelvo
