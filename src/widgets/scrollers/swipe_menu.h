// An endless carousel that shows one item at the centre. A swipe, however hard, moves it by one item, and so
// does the wheel. Positions count from 1, and its origin is its top-left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/transition.h"
#include "frame/metrics.h"

namespace zelvo {

struct Frame;

struct SwipeMenuOptions {
  /// At least one. They are moved into the carousel, where a position of (0, 0) is the centre of their place.
  std::vector<Weak<Node>> objects;
  double left = 0;
  double top = 0;
  /// From one item to the next, which is also the measure of a swipe.
  double width = contentWidth;
  /// The content's unless given.
  std::optional<double> height;
  /// Widens the area that takes touches.
  double extraWidthForRect = 0;
  /// The items beside the centre are drawn smaller.
  bool isZoomableObjects = false;
  /// Only the items take touches, not the area around them.
  bool touchToObjects = false;
  std::string maskFile;
};

struct SwipeMenuTransition {
  enum class Phase { Began, Ended };

  Phase phase;
  /// The position that the step goes to.
  int index;
  /// The one that it leaves.
  int other;
};

class SwipeMenu : public Group {
 public:
  using Options = SwipeMenuOptions;

  SwipeMenu(Frame& frame, const Options& options);

  /// One step. Both do nothing while the carousel moves.
  void next();
  void previous();
  /// Goes the shorter way round, cutting short whatever it was doing. With no time it has arrived on return.
  void goTo(int position, Duration time = 1000ms);

  int getSize() const { return static_cast<int>(items_.size()); }
  int getPos() const { return position_; }
  Node& getCurrent() const { return *items_[position_ - 1].node; }
  /// The item that a running step is heading for, or else the current one.
  Node& getTergetedCurrent() const { return *items_[targeted() - 1].node; }

  /// Steps by itself until it is touched or stopped.
  void play();
  void stop();

  Signal<const SwipeMenuTransition&> transition;
  Signal<> stopped;

 private:
  struct Item {
    Node* node;
    double ownX;
    /// How far from the current item it stands.
    double place = 0;
  };
  struct Drag {
    int finger;
    double lastX;
    Duration lastTime;
    /// In units a second.
    double velocity = 0;
  };

  int wrapped(int position) const;
  int targeted() const { return wrapped(position_ + steps_.value_or(0)); }
  void arrangeItems();
  void setShift(double shift);
  void slideTo(double shift, Duration time, Easing easing, Callback done);
  void step(int steps, Duration time);
  void finishStep();

  bool handleTouch(const TouchEvent& touch);
  void release(double velocity);

  double spacing_;
  bool zooms_;
  Group& strip_;
  std::vector<Item> items_;
  int position_ = 1;
  /// How far the current item stands from the centre.
  double shift_ = 0;
  /// Of the step that is running.
  std::optional<int> steps_;
  std::optional<Drag> drag_;
  Transition slide_;
  bool playing_ = false;
  Scope autoplay_{lifetime()};
  Scope presence_{lifetime()};
};

}  // namespace zelvo
