#include "engine/damage_pass.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/figure.h"
#include "engine/group.h"
#include "engine/qt/artwork.h"

namespace zelvo {
namespace {

/// A change of a mask's scale is looked at in this many bands, each cut into this many cells.
constexpr int maskBands = 12;
constexpr int maskCells = 24;

using Coverage = Artwork::Coverage;

/// The last stamp given to a node's look, on any stage.
std::atomic<std::uint64_t> looks;

Coverage coverageOf(const Artwork& mask, const Rect& box, const Rect& cell) {
  const Rect inside = cell.intersected(box);
  if (inside.isEmpty()) return Coverage::None;
  const Rect fractions{(inside.x - box.x) / box.width, (inside.y - box.y) / box.height,
                       inside.width / box.width, inside.height / box.height};
  const Coverage coverage = mask.coverage(fractions);
  const bool whole = box.contains(cell);
  return coverage == Coverage::Full && !whole ? Coverage::Partial : coverage;
}

}  // namespace

Damage DamagePass::run(Node& root, const Rect& screen, double density) {
  DamagePass pass;
  pass.density_ = density;
  pass.visit(root, {}, {}, screen, false, true);
  return {std::move(pass.damage_), std::move(pass.overpaints_)};
}

void DamagePass::keepClearOf(const Rect& area) {
  if (area.isEmpty()) return;
  std::erase_if(overpaints_, [&](const Overpaint& overpaint) {
    if (overpaint.area.intersected(area).isEmpty()) return false;
    add(overpaint.area);
    return true;
  });
}

bool DamagePass::visit(Node& node, const Transform& parent, const Transform& parentShown, Rect clip,
                       bool parentChanged, bool parentPlain) {
  const Rect before = std::exchange(node.shownBounds_, {});
  if (!node.visible_ || node.alpha_ == 0) {
    add(before);
    if (!before.isEmpty() && !changedFirst_) changedFirst_ = &node;
    return !before.isEmpty();
  }

  // A group that is anchored as a block moves when a child changes its extent, with no flag raised on it.
  const Transform transform = parent * node.transform();
  const Transform shownTransform = std::exchange(node.shownTransform_, transform);
  const bool moved = shownTransform != transform;
  const bool restyled = std::exchange(node.changed_, false);
  if (restyled) node.look_ = ++looks;
  const double shownMaskScale = std::exchange(node.shownMaskScale_, node.mask_ ? node.mask_->scale : 1);
  const bool maskRescaled = node.mask_ && shownMaskScale != node.mask_->scale;
  bool changed = restyled || moved || parentChanged || maskRescaled;
  // Unless its place in its parent has changed, it is where the parent's old place and its own put it.
  const bool changedWithin = restyled || maskRescaled || shownTransform != parentShown * node.transform();
  if (changedWithin && !changedFirst_) changedFirst_ = &node;

  if (node.clip_) clip = clip.intersected(transform.map(*node.clip_));
  // A mask that only grows or shrinks leaves what it shows in full, and what it hides, as they were.
  if (maskRescaled && !restyled && !moved && !parentChanged) {
    addMaskChange(node, transform, clip, shownMaskScale);
    changed = false;
  }
  if (node.mask_) clip = clip.intersected(transform.map(node.maskBounds()));
  const Visited visited{.before = before,
                        .transform = transform,
                        .shownTransform = shownTransform,
                        .clip = clip,
                        .moved = moved,
                        .restyled = restyled,
                        .parentChanged = parentChanged,
                        .changed = changed,
                        .changedWithin = changedWithin,
                        .plain = parentPlain && node.alpha_ >= 1 && !node.mask_};
  return node.asGroup() ? visitGroup(static_cast<Group&>(node), visited)
                        : visitFigure(static_cast<Figure&>(node), visited);
}

bool DamagePass::visitGroup(Group& group, const Visited& visited) {
  const bool rastered = group.rasterised_ || group.raster_;
  // What changes outside a group with a raster comes before or after all that it holds.
  const Node* changedOutside = rastered ? std::exchange(changedFirst_, nullptr) : nullptr;
  bool childChanged = false;
  for (const auto& child : group.children()) {
    childChanged |= visit(*child, visited.transform, visited.shownTransform, visited.clip, visited.changed,
                          visited.plain && !group.rasterised_);
    group.shownBounds_ = group.shownBounds_.united(child->shownBounds_);
  }
  if (rastered) {
    const Node* changedFirst = childChanged ? changedFirst_ : nullptr;
    group.calm_ = !childChanged;
    group.changedFirstBefore_ = std::exchange(group.changedFirst_, changedFirst);
    // A raster of what lies under a node still serves while nothing changes before that node.
    const bool stillTrue = group.calm_ || (group.raster_ && group.raster_->above == changedFirst);
    const bool kept = group.rasterised_ || std::exchange(group.rasterLingers_, false);
    if (!stillTrue || !kept) group.raster_.reset();
    if (changedOutside) changedFirst_ = changedOutside;
  }
  return visited.changedWithin || childChanged;
}

bool DamagePass::visitFigure(Figure& figure, const Visited& visited) {
  const Rect shown = figure.shownBounds_ =
      visited.transform.map(figure.inkBounds()).intersected(visited.clip);
  // What shows above a figure that is painted over the last frame would be painted over too.
  if (!overpaints_.empty()) {
    keepClearOf(visited.before);
    keepClearOf(shown);
  }
  if (!visited.changed) return visited.changedWithin;
  // With all else as it was, the clip is too.
  if (visited.moved && !visited.restyled && !visited.parentChanged && !figure.mask_) {
    if (const auto areas = figure.damageOfMove(visited.shownTransform, visited.transform, visited.clip)) {
      const bool over =
          visited.plain && figure.growsOver(visited.shownTransform, visited.transform, density_);
      for (const Rect& area : *areas) {
        over ? overpaints_.push_back({area, &figure, visited.transform, visited.clip}) : add(area);
      }
      return visited.changedWithin;
    }
  }
  add(visited.before);
  add(shown);
  return visited.changedWithin;
}

void DamagePass::addMaskChange(const Node& node, const Transform& transform, const Rect& clip,
                               double shownScale) {
  const Rect from = transform.map(node.maskBounds(shownScale));
  const Rect to = transform.map(node.maskBounds());
  const Rect box = from.united(to).intersected(clip);
  if (box.isEmpty()) return;
  if (!transform.isAxisAligned() || transform.xx <= 0 || transform.yy <= 0) return add(box);

  const Artwork& mask = *node.maskArtwork_;
  const Size cell{box.width / maskCells, box.height / maskBands};
  for (int band = 0; band < maskBands; ++band) {
    // The changed cells of a band, as the box from the first to the last, or two with what is kept between.
    std::vector<std::pair<int, int>> runs;
    for (int column = 0; column < maskCells; ++column) {
      const Rect here{box.x + column * cell.width, box.y + band * cell.height, cell.width, cell.height};
      const Coverage was = coverageOf(mask, from, here);
      const Coverage is = coverageOf(mask, to, here);
      if (was == is && was != Coverage::Partial) continue;
      if (!runs.empty() && runs.back().second == column) {
        runs.back().second = column + 1;
      } else {
        runs.emplace_back(column, column + 1);
      }
    }
    if (runs.size() > 2) runs = {{runs.front().first, runs.back().second}};
    for (const auto& [first, end] : runs) {
      add({box.x + first * cell.width, box.y + band * cell.height, (end - first) * cell.width, cell.height});
    }
  }
}

void DamagePass::add(const Rect& area) {
  if (!area.isEmpty()) damage_.push_back(area);
}

}  // namespace zelvo
