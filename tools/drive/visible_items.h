// Finds what a person would see on the stage.
#pragma once

#include <vector>

#include "desktop/remote_control.h"

namespace zelvo {

class Node;
class Stage;

struct VisibleNode {
  ScreenItem item;
  const Node* node;
};

/// The texts and the nodes with an id, from the bottom up, without those that are hidden, off the screen,
/// clipped away or covered by something opaque.
std::vector<VisibleNode> visibleNodes(const Stage& stage);
std::vector<ScreenItem> visibleItems(const Stage& stage);

}  // namespace zelvo
