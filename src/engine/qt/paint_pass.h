// The second half of a frame: paints one area of the display list, from the bottom up.
#pragma once

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/geometry.h"
#include "engine/qt/still_backdrop.h"

namespace zelvo {

class Figure;
class Group;
class Node;
class RasterCache;
class Stage;

class PaintPass {
 public:
  /// Paints `area` of a frame. The damage pass must have run since the last change. The area starts from the
  /// backdrop where it holds the bottom of what the area shows.
  static void repaint(QImage& frame, const QRect& area, const Stage& stage, const Transform& toPixels,
                      RasterCache& rasters, StillBackdrop* backdrop = nullptr);
  /// Paints the figure alone over what `area` of the painter's frame shows. One painter serves every such
  /// area of a frame, since making one costs as much as painting a small area.
  static void overpaint(QPainter& painter, const QRect& area, const Figure& figure, const Transform& toPixels,
                        double density, RasterCache& rasters);
  /// Paints a node into a picture of its own, at any time. `area` is in its parent's coordinates.
  static QImage snapshot(const Node& node, const Rect& area, double density, Color background,
                         RasterCache& rasters);

 private:
  /// Where a node is painted: the pixels that may be touched, and what its groups have done so far.
  struct Target {
    QPainter* painter;
    QRect clip;
    Transform toPixels;
    double opacity = 1;
  };

  PaintPass(RasterCache& rasters, double density) : rasters_(rasters), density_(density) {}

  bool isSkipped(const Node& node) const;
  /// Leaves out `above`, when given, and all that is painted after it.
  const Node* findCover(const Node& node, const Transform& parent, const QRect& area,
                        const Node* above = nullptr) const;
  const Node* findCoverAmong(const Group& group, const Transform& toPixels, const QRect& area,
                             const Node* above) const;
  /// The columns of `area` that the topmost opaque figure to reach from its top to its bottom covers.
  std::optional<QRect> findCoveredColumns(const Node& node, const Transform& parent, const QRect& area,
                                          QRect clip) const;
  /// Appends to `bottom` the figures that `area` shows painted from the cover up, as long as they are plain
  /// fills, each with its target's clip within the frame's; answers whether the next one might be too.
  bool findBottom(const Node& node, Target target, const QRect& area,
                  std::vector<StillBackdrop::Layer>& bottom) const;
  /// Where a node's content is painted, within its parent's target: all but its mask.
  static Target enter(const Node& node, Target target);
  void paint(const Node& node, Target target);
  void paintContent(const Node& node, const Target& target);
  void paintMasked(const Node& node, const Target& target);
  void paintThroughLayer(const Node& node, const Target& target);
  /// For a rasterised group, when it can be: answers whether it has painted it.
  bool paintFromRaster(const Group& group, const Target& target);
  /// Of all the group holds, or, given `above`, of all that is painted before it.
  bool makeRaster(const Group& group, const Node* above);
  /// Paints `above`, within `group`, and all that is painted after it.
  void paintAbove(const Group& group, const Node& above, const Target& target);

  RasterCache& rasters_;
  double density_;
  /// In a frame, the part of the screen being painted; nodes that show elsewhere are skipped.
  std::optional<Rect> screenArea_;
  /// An opaque figure over the whole area. Nothing is painted until it has been reached.
  const Node* cover_ = nullptr;
  /// Whether the cover is the last figure that the backdrop has painted, and so isn't painted itself.
  bool coverPainted_ = false;
  /// Nothing is painted from this node on.
  const Node* stopAt_ = nullptr;
  bool stopped_ = false;
  /// In a frame, the most pixels that a group's raster may have. Elsewhere groups aren't rasterised.
  double mostGroupRasterPixels_ = 0;
};

}  // namespace zelvo
