#include "engine/renderer.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <new>

#include <sys/mman.h>

#include "base/pages.h"
#include "engine/damage_pass.h"
#include "engine/loop.h"
#include "engine/qt/conversions.h"
#include "engine/qt/paint_pass.h"
#include "engine/qt/still_backdrop.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// How long the backdrop is kept once no frame starts from it: a screen at rest holds none.
constexpr Duration backdropRest = 250ms;
/// Each area costs a walk of the display list, so beyond this many one large area is quicker.
constexpr std::size_t mostAreas = 32;
/// Covers the rounding of edges to whole pixels, and their smoothing.
constexpr int bleed = 2;
/// A tall area is painted in strips of this many rows, each from the topmost figure that covers that strip,
/// so that what lies under an opaque figure is neither painted nor rasterised.
constexpr int stripRows = 256;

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

Renderer::Renderer(Stage& stage) : stage_(stage), backdrop_(std::make_unique<StillBackdrop>()) {}

Renderer::~Renderer() = default;

bool Renderer::holdsBackdrop() const {
  return backdrop_->isHeld();
}

Renderer::Pixels::Pixels(std::size_t count, Maker maker) : count(count) {
  if (count == 0) return;
  void* memory = ::mmap(nullptr, count * sizeof(std::uint32_t), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  start = static_cast<std::uint32_t*>(memory);
  if (maker == Maker::Aside) {
    // Nothing else has the memory yet.
    writePages(start, count * sizeof(std::uint32_t));
  } else {
    makePages(start, count * sizeof(std::uint32_t), MapTurns::Keep);
  }
}

Renderer::Pixels& Renderer::Pixels::operator=(Pixels&& other) noexcept {
  std::swap(start, other.start);
  std::swap(count, other.count);
  return *this;
}

Renderer::Pixels::~Pixels() {
  if (start) ::munmap(start, count * sizeof(std::uint32_t));
}

void Renderer::prepare(int width, int height) {
  if (width <= 0 || height <= 0) return;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  prepared_ = {width, height,
               std::async(std::launch::async, [count] { return Pixels(count, Pixels::Maker::Aside); })};
}

void Renderer::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Prepared prepared = std::exchange(prepared_, {});
  const bool fits = prepared.pixels.valid() && prepared.width == width && prepared.height == height;
  pixels_ =
      fits ? prepared.pixels.get() : Pixels(static_cast<std::size_t>(width) * height, Pixels::Maker::Loop);
  stage_.density_ = width / stage_.screenArea().width;
  stage_.expose(stage_.screenArea());
  backdrop_->clear();
}

std::vector<PixelRect> Renderer::render() {
  if (!stage_.needsPaint_ || pixels_.count == 0) return {};
  stage_.willPaint.emit();
  stage_.needsPaint_ = false;

  const Rect screen = stage_.screenArea();
  const double density = width_ / screen.width;
  if (std::exchange(stage_.density_, density) != density) stage_.exposed_ = screen;
  Damage damage = DamagePass::run(stage_, screen, density);
  damage.areas.push_back(std::exchange(stage_.exposed_, {}).intersected(screen));

  QImage frame(reinterpret_cast<uchar*>(pixels_.start), width_, height_, QImage::Format_RGB32);
  const Transform toPixels =
      Transform::scaling(density, density) * Transform::translation({-screen.x, -screen.y});
  std::vector<QRect> areas;
  for (const Rect& area : damage.areas) {
    if (area.isEmpty()) continue;
    addMerging(areas, toQt(toPixels.map(area).grown(bleed)).toAlignedRect() & frame.rect());
  }

  std::vector<PixelRect> painted;
  // Before what is painted afresh, which then paints whatever else has changed over them; and each pixel
  // once, since a smoothed edge painted twice would be darker.
  if (!damage.overpaints.empty()) {
    QPainter painter(&frame);
    QRegion overpainted;
    for (const Overpaint& overpaint : damage.overpaints) {
      const QRect pixels = toQt(toPixels.map(overpaint.area)).toAlignedRect() &
                           snapToPixels(toPixels.map(overpaint.clip)) & frame.rect();
      for (const QRect& part : QRegion(pixels) - overpainted) {
        PaintPass::overpaint(painter, part, *overpaint.figure, toPixels * overpaint.transform, density,
                             *stage_.rasters_);
        painted.push_back({part.x(), part.y(), part.width(), part.height()});
      }
      overpainted += pixels;
    }
  }
  for (const QRect& area : areas) {
    for (int top = area.top(); top <= area.bottom(); top = (top / stripRows + 1) * stripRows) {
      const QRect strip =
          area & QRect(area.left(), top, area.width(), (top / stripRows + 1) * stripRows - top);
      PaintPass::repaint(frame, strip, stage_, toPixels, *stage_.rasters_, backdrop_.get());
    }
    painted.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  if (!painted.empty()) ++paintCount_;
  const bool wasHeld = backdrop_->isHeld();
  backdrop_->endFrame();
  if (!wasHeld && backdrop_->isHeld()) watchBackdrop();
  return painted;
}

void Renderer::watchBackdrop() {
  stage_.loop().after(backdropWatch_.restart(), backdropRest, [this] {
    if (!backdrop_->takeUse()) return backdrop_->clear();
    watchBackdrop();
  });
}

}  // namespace zelvo
