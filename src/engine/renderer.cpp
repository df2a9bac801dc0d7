#include "engine/renderer.h"

#include <algorithm>

#include "engine/damage_pass.h"
#include "engine/qt/conversions.h"
#include "engine/qt/paint_pass.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// Each area costs a walk of the display list, so beyond this many one large area is quicker.
constexpr std::size_t mostAreas = 32;
/// Covers the rounding of edges to whole pixels, and their smoothing.
constexpr int bleed = 2;

qint64 pixelsIn(const QRect& area) {
  return qint64{area.width()} * area.height();
}

/// Two areas that only touch, or barely overlap, are painted apart: the box around both would be larger.
void addMerging(std::vector<QRect>& areas, QRect area) {
  const auto overlaps = [&](const QRect& other) {
    return areas.size() >= mostAreas ||
           (other.intersects(area) && pixelsIn(other | area) <= pixelsIn(other) + pixelsIn(area));
  };
  for (auto other = areas.begin(); (other = std::ranges::find_if(areas, overlaps)) != areas.end();) {
    area |= *other;
    areas.erase(other);
  }
  areas.push_back(area);
}

}  // namespace

void Renderer::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_ = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);
  stage_.density_ = width / stage_.screenArea().width;
  stage_.expose(stage_.screenArea());
}

std::vector<PixelRect> Renderer::render() {
  if (!stage_.needsPaint_ || pixels_.empty()) return {};
  stage_.willPaint.emit();
  stage_.needsPaint_ = false;

  const Rect screen = stage_.screenArea();
  const double density = width_ / screen.width;
  if (std::exchange(stage_.density_, density) != density) stage_.exposed_ = screen;
  std::vector<Rect> damage = DamagePass::run(stage_, screen);
  damage.push_back(std::exchange(stage_.exposed_, {}).intersected(screen));

  QImage frame(reinterpret_cast<uchar*>(pixels_.data()), width_, height_, QImage::Format_RGB32);
  const Transform toPixels =
      Transform::scaling(density, density) * Transform::translation({-screen.x, -screen.y});
  std::vector<QRect> areas;
  for (const Rect& area : damage) {
    if (area.isEmpty()) continue;
    addMerging(areas, toQt(toPixels.map(area).grown(bleed)).toAlignedRect() & frame.rect());
  }

  std::vector<PixelRect> painted;
  for (const QRect& area : areas) {
    PaintPass::repaint(frame, area, stage_, toPixels, *stage_.rasters_);
    painted.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  if (!painted.empty()) ++paintCount_;
  return painted;
}

}  // namespace zelvo
