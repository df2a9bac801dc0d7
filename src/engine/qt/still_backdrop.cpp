#include "engine/qt/still_backdrop.h"

#include <QPainter>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/figure.h"
#include "engine/qt/canvas.h"

namespace zelvo {
namespace {

/// Frames in a row that start from the same figures before they are kept: a single repaint, or a fade,
/// which changes them on every frame, pays nothing.
constexpr int framesBeforeHolding = 3;
/// Square, in pixels: what is painted is what the areas need, rounded out to these.
constexpr int tile = 32;

}  // namespace

bool StillBackdrop::start(QImage& frame, const QRect& area, const std::vector<Layer>& layers,
                          RasterCache& rasters, double density) {
  if (layers.size() < 2) return false;
  if (layers != layers_) {
    if (seen_.empty()) seen_ = layers;
    return false;
  }
  if (image_.size() != frame.size() || density != density_) {
    image_ = QImage(frame.size(), frame.format());
    if (image_.isNull()) return false;
    density_ = density;
    columns_ = (image_.width() + tile - 1) / tile;
    filled_.assign(static_cast<std::size_t>(columns_) * ((image_.height() + tile - 1) / tile), false);
  }
  fill(area, rasters);
  const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
  const qsizetype step = frame.bytesPerLine();
  const uchar* from = image_.constBits() + area.top() * step + area.left() * sizeof(QRgb);
  uchar* to = frame.bits() + area.top() * step + area.left() * sizeof(QRgb);
  for (int row = 0; row < area.height(); ++row, from += step, to += step) std::memcpy(to, from, rowBytes);
  used_ = usedSinceAsked_ = true;
  return true;
}

void StillBackdrop::endFrame() {
  if (isHeld() && !used_) clear();
  if (!isHeld()) {
    framesInRow_ = seen_.empty() ? 0 : seen_ == seenBefore_ ? framesInRow_ + 1 : 1;
    std::swap(seen_, seenBefore_);
    if (framesInRow_ >= framesBeforeHolding) layers_ = seenBefore_;
  }
  seen_.clear();
  used_ = false;
}

void StillBackdrop::clear() {
  layers_.clear();
  image_ = {};
  filled_ = {};
  framesInRow_ = 0;
  usedSinceAsked_ = false;
}

void StillBackdrop::fill(const QRect& area, RasterCache& rasters) {
  std::optional<QPainter> painter;
  const int last = area.right() / tile;
  for (int row = area.top() / tile; row <= area.bottom() / tile; ++row) {
    const auto isFilled = [&](int column) { return filled_[row * columns_ + column]; };
    for (int column = area.left() / tile; column <= last; ++column) {
      if (isFilled(column)) continue;
      // The tiles of a row that it doesn't yet hold, at once.
      int end = column;
      while (end <= last && !isFilled(end)) filled_[row * columns_ + end++] = true;
      const QRect part = QRect(column * tile, row * tile, (end - column) * tile, tile) & image_.rect();
      column = end;
      if (!painter) painter.emplace(&image_);
      for (const Layer& layer : layers_) {
        const QRect clip = layer.clip & part;
        if (clip.isEmpty()) continue;
        painter->resetTransform();
        painter->setClipRect(clip);
        Canvas canvas(*painter, rasters, density_, layer.toPixels, layer.opacity);
        layer.figure->paint(canvas);
      }
    }
  }
}

}  // namespace zelvo
