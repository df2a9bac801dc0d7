// The yardstick of painting: a photo under a white veil and twelve wobbling glyphs with labels, painted into
// a frame in memory by QGraphicsScene.
#pragma once

#include <memory>

#include "base/files.h"
#include "bench/timing.h"

namespace zelvo::bench {

class Yardstick {
 public:
  Yardstick();
  ~Yardstick();

  /// Paints the next frame, and answers how many milliseconds that took.
  double timeFrame();
  /// The engine's median frame of the same scene. Each paints as it does by itself: QGraphicsScene the whole
  /// frame, and the engine what has changed.
  Measurement referenceFrame(const Effort& effort);

 private:
  class QtScene;

  ScratchFolder folder_;
  Path photo_;
  std::unique_ptr<QtScene> scene_;
  int frame_ = 0;
};

}  // namespace zelvo::bench
