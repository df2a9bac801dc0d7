// A window onto content that the user drags along one axis, with momentum and a bounce at the ends. Its
// origin is its top-left corner.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Rectangle;

enum class Axis { Vertical, Horizontal };

/// How far the wheel moves something that scrolls sideways. Most mice have only the one wheel, so that
/// serves.
inline double sidewaysDistance(const WheelEvent& wheel) {
  return wheel.distance.x != 0 ? wheel.distance.x : wheel.distance.y;
}

struct ScrollViewOptions {
  Rect frame;
  Axis axis = Axis::Vertical;
  /// The content counts as at least this long.
  double scrollLength = 0;
  /// Empty room before the content and after it.
  double startPadding = 0;
  double endPadding = 0;
  /// The share of its speed that a flick keeps from one frame to the next.
  double friction = 0.972;
  /// Of a flick, in units a millisecond.
  double maxVelocity = 8;
  bool bounces = true;
  /// The user can't scroll it; the code still can.
  bool locked = false;
  Color background = colors::transparent;
  std::string id;
};

class ScrollView : public Group {
 public:
  using Options = ScrollViewOptions;

  ScrollView(Stage& stage, Options options);

  /// What scrolls goes in here. A touch that nothing in it takes scrolls the view.
  Group& content() const { return content_; }
  Size viewSize() const { return options_.frame.size(); }
  void setViewSize(Size size);
  void setScrollLength(double length) { options_.scrollLength = length; }
  void setLocked(bool locked) { options_.locked = locked; }

  /// How far the content has moved: 0 at its start, negative once scrolled, positive when pulled open.
  double contentPosition() const { return position_; }
  /// The position at which the content's end shows.
  double endPosition() const;
  /// Goes to any position, even beyond the ends. With no time it has arrived, and called `done`, on return.
  /// A touch or a later scroll cuts the move short; `done` is then called at that moment.
  void scrollTo(double position, Duration time = 400ms, Callback done = {});
  /// Lets the content rest this far open, as under a refresh header, until it is set back to 0.
  void setPulledOpen(double distance) { pulledOpen_ = distance; }
  /// Whether it is gliding by itself.
  bool isMoving() const { return motion_.alive(); }

  /// Takes over a touch that began on something in the content.
  void takeFocus(const TouchEvent& touch);

  Signal<> scrolled;
  /// Every phase of a touch that the view holds, before the view acts on it.
  Signal<const TouchEvent&> dragged;
  /// The content has come to rest after a touch or the wheel.
  Signal<> stopped;

 protected:
  virtual double contentLength() const;
  /// Where content that has run out of speed at `position` should glide to.
  virtual double restingPosition(double position) const { return position; }
  double startPadding() const { return options_.startPadding; }
  /// Brings the content back between its ends at once, unless it is held or moving.
  void keepInRange();

 private:
  struct Sample {
    Duration time;
    double place;
  };
  struct Drag {
    int finger = 0;
    Point start;
    /// Undecided until the finger has moved far enough to show its direction.
    std::optional<bool> scrolls;
    std::deque<Sample> trail;
  };

  double along(Point point) const { return options_.axis == Axis::Vertical ? point.y : point.x; }
  double inRange(double position) const;
  void moveTo(double position);
  void stop();

  bool handleTouch(const TouchEvent& touch);
  void follow(const TouchEvent& touch);
  double releaseSpeed(Duration now) const;
  bool handleWheel(const WheelEvent& wheel);
  void coast(double speed);
  void settle();

  Options options_;
  Rectangle& background_;
  Group& content_;
  double position_ = 0;
  double pulledOpen_ = 0;
  std::optional<Drag> drag_;
  Callback arrived_;
  Scope motion_{lifetime()};
};

}  // namespace zelvo
