// The yardstick of painting: a photo under a white veil and twelve wobbling glyphs with labels, painted into
// a frame in memory both by the engine and by QGraphicsScene.
#pragma once

namespace zelvo::bench {

/// Median frame times in milliseconds.
struct ReferenceFrames {
  double engine = 0;
  double graphicsScene = 0;
};

ReferenceFrames measureReferenceScene(int frames);

}  // namespace zelvo::bench
