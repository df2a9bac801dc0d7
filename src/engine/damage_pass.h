// The first half of a frame: finds the areas of the screen that look different from last time, and leaves
// on each node where it now shows, so that the paint pass can skip what lies elsewhere.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace zelvo {

class Node;

class DamagePass {
 public:
  static std::vector<Rect> run(Node& root, const Rect& screen);

 private:
  /// Answers whether anything in the node has changed but where its parent puts it. `parentShown` is where
  /// the parent stood at the last pass.
  bool visit(Node& node, const Transform& parent, const Transform& parentShown, Rect clip,
             bool parentChanged);
  /// Where the node shows differently through its mask at its new scale than at the old one.
  void addMaskChange(const Node& node, const Transform& transform, const Rect& clip, double shownScale);
  void add(const Rect& area);

  std::vector<Rect> damage_;
};

}  // namespace zelvo
