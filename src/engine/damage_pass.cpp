#include "engine/damage_pass.h"

#include "engine/figure.h"
#include "engine/group.h"

namespace zelvo {

std::vector<Rect> DamagePass::run(Node& root, const Rect& screen) {
  DamagePass pass;
  pass.visit(root, {}, screen, false);
  return std::move(pass.damage_);
}

void DamagePass::visit(Node& node, const Transform& parent, Rect clip, bool parentChanged) {
  const Rect before = std::exchange(node.shownBounds_, {});
  if (!node.visible_ || node.alpha_ == 0) return add(before);

  // A group that is anchored as a block moves when a child changes its extent, with no flag raised on it.
  const Transform transform = parent * node.transform();
  const Transform shownTransform = std::exchange(node.shownTransform_, transform);
  const bool moved = shownTransform != transform;
  const bool restyled = std::exchange(node.changed_, false);
  const bool changed = restyled || moved || parentChanged;

  if (node.clip_) clip = clip.intersected(transform.map(*node.clip_));
  if (node.mask_) clip = clip.intersected(transform.map(node.maskBounds()));

  if (const Group* group = node.asGroup()) {
    for (const auto& child : group->children()) {
      visit(*child, transform, clip, changed);
      node.shownBounds_ = node.shownBounds_.united(child->shownBounds_);
    }
    return;
  }
  const auto& figure = static_cast<const Figure&>(node);
  node.shownBounds_ = transform.map(figure.inkBounds()).intersected(clip);
  if (!changed) return;
  // With all else as it was, the clip is too.
  if (moved && !restyled && !parentChanged && !node.mask_) {
    if (const auto areas = figure.damageOfMove(shownTransform, transform, clip)) {
      for (const Rect& area : *areas) add(area);
      return;
    }
  }
  add(before);
  add(node.shownBounds_);
}

void DamagePass::add(const Rect& area) {
  if (!area.isEmpty()) damage_.push_back(area);
}

}  // namespace zelvo
