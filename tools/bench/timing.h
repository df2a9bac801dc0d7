// What every measurement shares. Frames are timed one by one, since what matters about them is how they are
// spread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/loop.h"

namespace zelvo::bench {

/// Every frame is measured at this size.
inline constexpr Size framePixels{1170, 2532};

/// How much is measured.
struct Effort {
  /// How often every figure is taken; each is then the median of these repeats.
  int repeats = 5;
  /// How often each gesture and each start is repeated within one repeat.
  int rounds = 10;
  /// How far the app's clock moves from one painted frame to the next.
  Duration frameInterval = Loop::frameInterval;
  int referenceFrames = 200;
  int yardstickFramesPerGesture = 3;
  int fewVisits = 20;
  int manyVisits = 200;
  Duration idleTime = 10s;
  /// How long pages are fetched in each turn, alone or while others sign in.
  Duration servingTime = 1s;
  /// Turns under sign-ins, each between two alone.
  int servingTurns = 3;

  /// Enough to show that everything can still be measured, and too little for the values to mean much.
  static constexpr Effort brief() {
    return {.repeats = 1,
            .rounds = 1,
            .frameInterval = 320ms,
            .referenceFrames = 3,
            .yardstickFramesPerGesture = 1,
            .fewVisits = 1,
            .manyVisits = 2,
            .idleTime = 200ms,
            .servingTime = 300ms,
            .servingTurns = 1};
  }
};

/// A value and the yardstick that it is divided by.
struct Measurement {
  double value = 0;
  double yardstick = 1;
  std::string unit = "ms";
  /// Which of several cases it is.
  std::string subject;

  double ratio() const { return value / yardstick; }
};

/// The real time that `work` takes, in milliseconds.
double timeOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

}  // namespace zelvo::bench
