// The first half of a frame: finds the areas of the screen that look different from last time, and leaves
// on each node where it now shows, so that the paint pass can skip what lies elsewhere.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace zelvo {

class Figure;
class Group;
class Node;

/// An area where painting one figure over the last frame is enough.
struct Overpaint {
  Rect area;
  const Figure* figure = nullptr;
  /// From the figure to the screen.
  Transform transform;
  /// What the groups above let show of it.
  Rect clip;
};

struct Damage {
  /// To be painted afresh.
  std::vector<Rect> areas;
  std::vector<Overpaint> overpaints;
};

class DamagePass {
 public:
  /// `density` is how many pixels a unit of the screen has.
  static Damage run(Node& root, const Rect& screen, double density);

 private:
  /// Answers whether anything in the node has changed but where its parent puts it. `parentShown` is where
  /// the parent stood at the last pass. `parentPlain` says that the groups above show it as it is: neither
  /// faded, masked nor from a raster.
  bool visit(Node& node, const Transform& parent, const Transform& parentShown, Rect clip, bool parentChanged,
             bool parentPlain);

  /// What `visit` found of a node before it looks at its children or its ink.
  struct Visited {
    Rect before;
    Transform transform;
    Transform shownTransform;
    Rect clip;
    bool moved = false;
    bool restyled = false;
    bool parentChanged = false;
    /// Where it shows, its own place aside.
    bool changed = false;
    bool changedWithin = false;
    bool plain = false;
  };
  bool visitGroup(Group& group, const Visited& visited);
  bool visitFigure(Figure& figure, const Visited& visited);
  /// Paints afresh an area to be painted over where something else shows in it.
  void keepClearOf(const Rect& area);
  /// Where the node shows differently through its mask at its new scale than at the old one.
  void addMaskChange(const Node& node, const Transform& transform, const Rect& clip, double shownScale);
  void add(const Rect& area);

  std::vector<Rect> damage_;
  std::vector<Overpaint> overpaints_;
  double density_ = 1;
  /// The first node, in the order of painting, at which a change starts, within the innermost group with a
  /// raster being visited.
  const Node* changedFirst_ = nullptr;
};

}  // namespace zelvo
