/*
 * Keeps the tree of nodes: a group owns its children in painting order, and a move takes a node
 * out with detach() and hands it to attach(). Removal and the end of a lifetime work down from the
 * top child.
 */
#include "engine/group.h"

#include <algorithm>
#include <stdexcept>

#include "engine/stage.h"

namespace zelvo {

void Group::insert(Node& node, std::size_t index) {
  if (node.isRemoved()) return;
  if (!node.parent_) throw std::logic_error("a node can't be moved before it has been added to a group");
  // Starts at this group, so inserting a group into itself is refused too. Otherwise the branch
  // would own itself.
  for (const Node* above = this; above; above = above->parent_) {
    if (above == &node) throw std::logic_error("a group can't be moved into itself");
  }
  // With three children, the default index is clamped to 2, so the top child stays put and no
  // raster is dropped.
  if (node.parent_ == this && children_[std::min(index, children_.size() - 1)].get() == &node) return;
  attach(node.parent_->detach(node), index);
}

void Group::setRasterised(bool rasterised) {
  if (rasterised_ == rasterised) return;
  rasterised_ = rasterised;
  calm_ = false;
  rasterLingers_ = !rasterised && raster_;
  changedFirst_ = changedFirstBefore_ = nullptr;
  if (rasterised) raster_.reset();
}

void Group::removeChildren() {
  for (Node* child : childrenFromTop()) child->remove();
}

Rect Group::localBounds() const {
  if (clip_) return *clip_;
  Rect result;
  for (const auto& child : children_) result = result.united(child->bounds());
  return result;
}

void Group::attach(std::unique_ptr<Node> node, std::size_t index) {
  // A node already removed never joins the children. The loop holds it until the event ends, so
  // the reference that adopt() returns lasts that long.
  if (node->isRemoved()) return loop().disposeLater(std::move(node));
  Node& child = *node;
  child.parent_ = this;
  child.invalidate();
  children_.insert(children_.begin() + std::min(index, children_.size()), std::move(node));
  if (isRemoved()) child.endLifetime();
}

std::unique_ptr<Node> Group::detach(Node& node) {
  const auto slot = std::ranges::find(children_, &node, &std::unique_ptr<Node>::get);
  auto detached = std::move(*slot);
  children_.erase(slot);
  node.parent_ = nullptr;
  stage().expose(std::exchange(node.shownBounds_, {}));
  // Every group above may have painted the node into its raster, or may point to it through
  // `above`.
  for (Group* group = this; group; group = group->parent_) group->raster_.reset();
  return detached;
}

/// A copy, because a clean-up may remove a sibling. The pointers stay good until the event is over.
std::vector<Node*> Group::childrenFromTop() const {
  std::vector<Node*> result;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) result.push_back(child->get());
  return result;
}

void Group::endLifetime() {
  scope_.end();
  for (Node* child : childrenFromTop()) child->endLifetime();
}

}  // namespace zelvo
