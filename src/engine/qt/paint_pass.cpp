#include "engine/qt/paint_pass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/figure.h"
#include "engine/group.h"
#include "engine/qt/artwork.h"
#include "engine/qt/blending.h"
#include "engine/qt/canvas.h"
#include "engine/qt/conversions.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// How far rounding to whole pixels can move an edge.
constexpr double pixelSlack = 2;
/// A mask larger than two such cells each way is looked at cell by cell.
constexpr int maskCell = 128;
/// A group larger than this many screens isn't rasterised: it is mostly out of sight.
constexpr double mostGroupRasterScreens = 2;
/// Nor is one of which less than this share is on the screen, which paints far less than all of it.
constexpr double leastShownShare = 0.5;
/// How far, in pixels, the part of a group that a raster is copied over may reach past what it was made of,
/// through rounding.
constexpr double rasterSlack = 0.01;
/// A figure that covers fewer columns of an area than this isn't worth painting the area in parts for.
constexpr int leastCoveredColumns = 64;

bool holds(const Node& outer, const Node& node) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (above == &outer) return true;
  }
  return false;
}

}  // namespace

void PaintPass::repaint(QImage& frame, const QRect& area, const Stage& stage, const Transform& toPixels,
                        RasterCache& rasters, StillBackdrop* backdrop) {
  PaintPass pass(rasters, toPixels.xx);
  const Rect pixels(area.x(), area.y(), area.width(), area.height());
  pass.screenArea_ = toPixels.inverted()->map(pixels.grown(pixelSlack));
  // A layer that has slid part of the way across hides all that lies under it there. The columns that it
  // covers are painted from it up, and those beside it on their own.
  if (const auto covered = pass.findCoveredColumns(stage, toPixels, area, area);
      covered && *covered != area) {
    const QRect left(area.topLeft(), QPoint(covered->left() - 1, area.bottom()));
    const QRect right(QPoint(covered->right() + 1, area.top()), area.bottomRight());
    for (const QRect& part : {left, *covered, right}) {
      if (!part.isEmpty()) repaint(frame, part, stage, toPixels, rasters, backdrop);
    }
    return;
  }
  pass.cover_ = pass.findCover(stage, toPixels, area);
  const double screenPixels =
      stage.screenArea().width * stage.screenArea().height * toPixels.xx * toPixels.xx;
  pass.mostGroupRasterPixels_ = mostGroupRasterScreens * screenPixels;

  if (pass.cover_ && backdrop) {
    std::vector<StillBackdrop::Layer> bottom;
    pass.findBottom(stage, {nullptr, frame.rect(), toPixels}, area, bottom);
    if (backdrop->start(frame, area, bottom, rasters, toPixels.xx)) {
      pass.cover_ = bottom.back().figure;
      pass.coverPainted_ = true;
    }
  }

  QPainter painter(&frame);
  if (!pass.cover_) painter.fillRect(area, toQt(stage.background().withAlpha(1)));
  pass.paint(stage, {&painter, area, toPixels});
}

void PaintPass::overpaint(QPainter& painter, const QRect& area, const Figure& figure,
                          const Transform& toPixels, double density, RasterCache& rasters) {
  painter.setClipRect(area);
  Canvas canvas(painter, rasters, density, toPixels, 1);
  figure.paint(canvas);
}

QImage PaintPass::snapshot(const Node& node, const Rect& area, double density, Color background,
                           RasterCache& rasters) {
  const auto pixels = [&](double length) {
    return std::max(static_cast<int>(std::ceil(length * density - 1e-4)), 1);
  };
  QImage image(pixels(area.width), pixels(area.height),
               background.alpha < 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image.fill(toQt(background));
  QPainter painter(&image);
  const Transform toPixels =
      Transform::scaling(density, density) * Transform::translation({-area.x, -area.y});
  PaintPass(rasters, density).paint(node, {&painter, image.rect(), toPixels});
  return image;
}

bool PaintPass::isSkipped(const Node& node) const {
  return !node.visible_ || node.alpha_ == 0 ||
         (screenArea_ && node.shownBounds_.intersected(*screenArea_).isEmpty());
}

const Node* PaintPass::findCover(const Node& node, const Transform& parent, const QRect& area,
                                 const Node* above) const {
  if (&node == above || isSkipped(node) || node.alpha_ < 1 || node.mask_) return nullptr;
  const Transform toPixels = parent * node.transform();
  const auto spansArea = [&](const Rect& box) { return snapToPixels(toPixels.map(box)).contains(area); };
  if (!toPixels.isAxisAligned() || (node.clip_ && !spansArea(*node.clip_))) return nullptr;

  const Group* group = node.asGroup();
  if (!group) {
    const auto& figure = static_cast<const Figure&>(node);
    const Rect pixels(area.x(), area.y(), area.width(), area.height());
    return (spansArea(node.localBounds()) && figure.isOpaque()) || figure.covers(toPixels, pixels) ? &node
                                                                                                   : nullptr;
  }
  return findCoverAmong(*group, toPixels, area, above);
}

const Node* PaintPass::findCoverAmong(const Group& group, const Transform& toPixels, const QRect& area,
                                      const Node* above) const {
  // The children after the one that holds `above` are painted after it.
  bool after = above != nullptr;
  for (auto child = group.children().rbegin(); child != group.children().rend(); ++child) {
    if (after && !holds(**child, *above)) continue;
    if (const Node* cover = findCover(**child, toPixels, area, std::exchange(after, false) ? above : nullptr))
      return cover;
  }
  return nullptr;
}

std::optional<QRect> PaintPass::findCoveredColumns(const Node& node, const Transform& parent,
                                                   const QRect& area, QRect clip) const {
  if (isSkipped(node) || node.alpha_ < 1 || node.mask_) return std::nullopt;
  const Transform toPixels = parent * node.transform();
  if (!toPixels.isAxisAligned()) return std::nullopt;
  if (node.clip_) clip &= snapToPixels(toPixels.map(*node.clip_));
  if (const Group* group = node.asGroup()) {
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      if (const auto covered = findCoveredColumns(**child, toPixels, area, clip)) return covered;
    }
    return std::nullopt;
  }
  const QRect box = snapToPixels(toPixels.map(node.localBounds())) & clip;
  const bool spansRows = box.top() <= area.top() && box.bottom() >= area.bottom();
  if (!spansRows || box.width() < leastCoveredColumns) return std::nullopt;
  // Last, as a drawing is rasterised to find out.
  if (!static_cast<const Figure&>(node).isOpaque()) return std::nullopt;
  return box & area;
}

bool PaintPass::findBottom(const Node& node, Target target, const QRect& area,
                           std::vector<StillBackdrop::Layer>& bottom) const {
  // Skipped as paint() skips it, up to the cover.
  const bool reached = !bottom.empty();
  if (isSkipped(node) || (!reached && &node != cover_ && (node.mask_ || !node.asGroup()))) return true;
  target = enter(node, target);
  if (node.mask_) target.clip &= snapToPixels(target.toPixels.map(node.maskBounds()));
  if (!target.clip.intersects(area)) return true;
  if (const Group* group = node.asGroup()) {
    // What a raster or a mask paints is painted apart.
    if (group->rasterised_ || group->raster_ || group->mask_) return false;
    for (const auto& child : group->children()) {
      if (!findBottom(*child, target, area, bottom)) return false;
    }
    return true;
  }
  const auto& figure = static_cast<const Figure&>(node);
  if (!snapToPixels(target.toPixels.map(figure.inkBounds()).grown(pixelSlack)).intersects(target.clip & area))
    return true;
  if (reached && (!figure.isPlainFill() || !target.toPixels.isAxisAligned())) return false;
  bottom.push_back({&figure, node.look_, target.toPixels, target.clip, target.opacity});
  return true;
}

PaintPass::Target PaintPass::enter(const Node& node, Target target) {
  target.toPixels = target.toPixels * node.transform();
  target.opacity *= node.alpha_;
  if (node.clip_) target.clip &= snapToPixels(target.toPixels.map(*node.clip_));
  return target;
}

void PaintPass::paint(const Node& node, Target target) {
  if (&node == stopAt_) stopped_ = true;
  if (stopped_) return;
  if (&node == cover_) {
    cover_ = nullptr;
    if (std::exchange(coverPainted_, false)) return;
  }
  if (isSkipped(node) || (cover_ && (node.mask_ || !node.asGroup()))) return;

  target = enter(node, target);
  if (node.mask_) target.clip &= snapToPixels(target.toPixels.map(node.maskBounds()));
  if (target.clip.isEmpty()) return;
  if (const Group* group = node.asGroup(); group && paintFromRaster(*group, target)) return;
  node.mask_ ? paintMasked(node, target) : paintContent(node, target);
}

bool PaintPass::paintFromRaster(const Group& group, const Target& target) {
  const Transform& toPixels = target.toPixels;
  const bool upright =
      toPixels.xy == 0 && toPixels.yx == 0 && toPixels.xx == density_ && toPixels.yy == density_;
  if (!(group.rasterised_ || group.raster_) || group.mask_ || !upright || mostGroupRasterPixels_ <= 0)
    return false;
  // Under a cover further up, nothing in it is painted anyway.
  if (cover_ && !holds(group, *cover_)) return false;
  if (!group.raster_ || group.raster_->density != density_) {
    // Under a node that changed in this frame and the one before, since it is likely to go on changing.
    const Node* above = group.changedFirst_ == group.changedFirstBefore_ ? group.changedFirst_ : nullptr;
    if (!group.rasterised_ || !(group.calm_ || above) || !makeRaster(group, group.calm_ ? nullptr : above))
      return false;
  }
  const Group::Raster& raster = *group.raster_;
  // A raster that no longer rasterises its group serves only where it shows exactly what its figures would.
  if (!group.rasterised_ &&
      (toPixels.dx != std::round(toPixels.dx) || toPixels.dy != std::round(toPixels.dy)))
    return false;
  // It holds all that the group held within its bounds. Only a group that has lost its clip since holds
  // more, and only then are its bounds, which may take a walk of all it holds, needed.
  const double slack = rasterSlack / density_;
  const Rect painted = toPixels.inverted()->map(
      Rect(target.clip.x(), target.clip.y(), target.clip.width(), target.clip.height()));
  if (!raster.bounds.contains(painted, slack) &&
      !raster.bounds.contains(painted.intersected(group.localBounds()), slack)) {
    return false;
  }
  cover_ = nullptr;
  const QPoint corner(qRound(toPixels.dx) + raster.left, qRound(toPixels.dy) + raster.top);
  QPainter& painter = *target.painter;
  painter.resetTransform();
  painter.setClipRect(target.clip);
  painter.setOpacity(target.opacity);
  painter.drawImage(corner, *raster.picture->original());
  if (raster.above) paintAbove(group, *raster.above, target);
  return true;
}

void PaintPass::paintAbove(const Group& group, const Node& above, const Target& target) {
  bool after = false;
  for (const auto& child : group.children()) {
    if (after) {
      paint(*child, target);
    } else if (child.get() == &above) {
      after = true;
      paint(*child, target);
    } else if (holds(*child, above)) {
      after = true;
      const Target inner = enter(*child, target);
      if (!isSkipped(*child) && !inner.clip.isEmpty()) paintAbove(*child->asGroup(), above, inner);
    }
  }
}

bool PaintPass::makeRaster(const Group& group, const Node* above) {
  // What holds the node is entered as paintAbove() enters it, which has no layer for a mask.
  for (const Node* node = above ? above->parent() : nullptr; node && node != &group; node = node->parent()) {
    if (node->mask_) return false;
  }
  const Rect bounds = group.localBounds();
  const Rect& shown = group.shownBounds_;
  if (shown.width * shown.height < leastShownShare * bounds.width * bounds.height) return false;
  const Rect area = Transform::scaling(density_, density_).map(bounds);
  const int left = static_cast<int>(std::floor(area.x));
  const int top = static_cast<int>(std::floor(area.y));
  const QSize size(static_cast<int>(std::ceil(area.right())) - left,
                   static_cast<int>(std::ceil(area.bottom())) - top);
  if (size.isEmpty() || static_cast<double>(size.width()) * size.height() > mostGroupRasterPixels_)
    return false;

  const Transform toRaster = Transform::translation({-static_cast<double>(left), -static_cast<double>(top)}) *
                             Transform::scaling(density_, density_);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  PaintPass pass(rasters_, density_);
  // As on the screen, what lies under an opaque figure that fills the raster is neither painted nor cleared.
  pass.cover_ = pass.findCoverAmong(group, toRaster, image.rect(), above);
  pass.stopAt_ = above;
  const bool covered = pass.cover_ != nullptr;
  if (!covered) image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    pass.paintContent(group, {&painter, image.rect(), toRaster});
  }
  // Without an alpha channel it is copied to the screen rather than blended.
  if (covered || isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  group.raster_ =
      Group::Raster{std::make_shared<PixelArtwork>(std::move(image)), left, top, density_, bounds, above};
  return true;
}

void PaintPass::paintContent(const Node& node, const Target& target) {
  if (const Group* group = node.asGroup()) {
    for (const auto& child : group->children()) paint(*child, target);
    return;
  }
  const auto& figure = static_cast<const Figure&>(node);
  if (!snapToPixels(target.toPixels.map(figure.inkBounds()).grown(pixelSlack)).intersects(target.clip))
    return;
  target.painter->resetTransform();
  target.painter->setClipRect(target.clip);
  Canvas canvas(*target.painter, rasters_, density_, target.toPixels, target.opacity);
  figure.paint(canvas);
}

/// Only the cells on a large mask's edge need a layer. The others are painted directly, or not at all.
void PaintPass::paintMasked(const Node& node, const Target& target) {
  const Rect mask = target.toPixels.map(node.maskBounds());
  const bool isUpright = target.toPixels.isAxisAligned() && target.toPixels.xx > 0 && target.toPixels.yy > 0;
  if (!isUpright || std::min(mask.width, mask.height) <= 2 * maskCell) return paintThroughLayer(node, target);

  const Transform toFractions =
      Transform::scaling(1 / mask.width, 1 / mask.height) * Transform::translation({-mask.x, -mask.y});
  const auto coverageAt = [&](int x, int y) {
    return node.maskArtwork_->coverage(toFractions.map(Rect(x, y, maskCell, maskCell)));
  };
  for (int y = target.clip.top(); y <= target.clip.bottom(); y += maskCell) {
    for (int left = target.clip.left(), right = left; left <= target.clip.right(); left = right) {
      const Artwork::Coverage coverage = coverageAt(left, y);
      while (right <= target.clip.right() && coverageAt(right, y) == coverage) right += maskCell;
      Target run = target;
      run.clip &= QRect(left, y, right - left, maskCell);
      if (coverage == Artwork::Coverage::Full) paintContent(node, run);
      if (coverage == Artwork::Coverage::Partial) paintThroughLayer(node, run);
    }
  }
}

void PaintPass::paintThroughLayer(const Node& node, const Target& target) {
  QImage layer = transparentImage(target.clip.size());
  {
    const Point corner(target.clip.x(), target.clip.y());
    const Transform toLayer = Transform::translation(corner * -1) * target.toPixels;
    QPainter painter(&layer);
    paintContent(node, {&painter, layer.rect(), toLayer, target.opacity});

    // The mask's own scale goes into the transform, so that a growing mask isn't rasterised on every frame.
    const Rect box = node.maskBounds();
    const double scale = node.mask_->scale;
    const Transform maskToLayer =
        toLayer * Transform::translation(box.center()) * Transform::scaling(scale, scale);
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    Canvas(painter, rasters_, density_, maskToLayer, 1)
        .drawArtwork(node.maskArtwork_, Rect::centeredOn({}, box.size() * (1 / scale)), colors::white);
  }
  target.painter->resetTransform();
  target.painter->setClipRect(target.clip);
  target.painter->setOpacity(1);
  target.painter->drawImage(target.clip.topLeft(), layer);
}

}  // namespace zelvo
