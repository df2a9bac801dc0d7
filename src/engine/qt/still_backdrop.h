// The bottom of the stage that frame after frame starts from, kept as painted.
#pragma once

#include <QImage>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace zelvo {

class Figure;
class RasterCache;

/// Where the areas of frame after frame start from the same opaque figure under the same plain fills, none
/// of them changing, such as a picture under a veil while the buttons over it shake, those figures are kept
/// as painted, and each such area starts as a copy of them rather than by blending the fills again. It holds
/// only the parts of the frame that such areas have needed. It is made once a few frames in a row have
/// started from the same figures, and let go at a frame that paints without it, or by clear().
class StillBackdrop {
 public:
  /// A figure as it is painted: how it looks, and where.
  struct Layer {
    const Figure* figure = nullptr;
    std::uint64_t look = 0;
    Transform toPixels;
    /// What its groups' clips leave of the frame.
    QRect clip;
    double opacity = 1;

    friend bool operator==(const Layer&, const Layer&) = default;
  };

  /// Starts `area` of the frame from `layers`, the opaque figure that covers it and the plain fills that are
  /// painted next, each over all that it reaches: answers whether it did, in which case none of them is to be
  /// painted there. It does only while it holds them.
  bool start(QImage& frame, const QRect& area, const std::vector<Layer>& layers, RasterCache& rasters,
             double density);
  /// After each frame that has painted anything.
  void endFrame();
  bool isHeld() const { return !layers_.empty(); }
  /// Whether an area has started from it since the last call.
  bool takeUse() { return std::exchange(usedSinceAsked_, false); }
  void clear();

 private:
  /// Paints the layers into each part of the area that isn't yet held.
  void fill(const QRect& area, RasterCache& rasters);

  /// While it is held.
  std::vector<Layer> layers_;
  /// Made at the first area that starts from it, as large as the frame; but only the tiles that areas have
  /// needed are painted, and take memory.
  QImage image_;
  double density_ = 0;
  std::vector<bool> filled_;
  int columns_ = 0;
  /// The layers that areas of this frame, and of those before, have started from, and in how many frames in
  /// a row, while it holds none.
  std::vector<Layer> seen_;
  std::vector<Layer> seenBefore_;
  int framesInRow_ = 0;
  bool used_ = false;
  bool usedSinceAsked_ = false;
};

}  // namespace zelvo
