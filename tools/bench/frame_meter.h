// Makes gestures on the app frame by frame, and times each frame: the touches that arrive in it, the loop's
// step, the replies that have come, the painting and the copy into the window. A frame that paints nothing is
// no sample. The yardstick is timed after every gesture, so that a busy machine weighs on both alike.
#pragma once

#include <vector>

#include "bench/timing.h"
#include "drive/target.h"

namespace zelvo {
class Driver;
class Phone;
}  // namespace zelvo

namespace zelvo::bench {

class SampleApp;
class Yardstick;

class FrameMeter {
 public:
  FrameMeter(SampleApp& app, Yardstick& yardstick, const Effort& effort);

  // Each of these goes on until the motion that it has set off is over.
  void tap(const Target& target);
  /// The finger lifts while still moving.
  void drag(Point from, Point to, Duration time);
  void pinch(Point center, double factor);
  /// For motion that never ends.
  void watch(Duration time);

  /// The sum of all the frames from the touch that begins a tap up to and with the first one that shows
  /// `result`, whether or not they paint.
  double workUntil(const Target& tapped, const Target& result);

  /// The frame that this share of all those timed stays within, against the yardstick's median.
  Measurement frameAt(double share) const;
  double yardstick() const { return median(yardstickFrames_); }

 private:
  double frame(const Callback& touches = {});
  /// The centre of the target, once the frame in which it was found is in the window.
  Point find(const Target& target);
  /// Whether a request or a write has yet to call back.
  bool isWaiting() const;
  /// Has `move` follow a share from 0 to 1.
  void follow(Duration time, const std::function<void(double share)>& move);
  void playOut();
  void timeYardstick();

  Phone& phone_;
  Driver& driver_;
  Yardstick& yardstick_;
  Effort effort_;
  std::vector<double> frames_;
  std::vector<double> yardstickFrames_;
};

}  // namespace zelvo::bench
