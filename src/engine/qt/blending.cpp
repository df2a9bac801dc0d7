#include "engine/qt/blending.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

/// A pixel with 16 bits for each channel, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide channelMask = 0x00FF00FF00FF00FF;
/// Weights run from 0 to this.
constexpr unsigned whole = 256;
/// Positions in the source have this many bits of fraction.
constexpr int fractionBits = 16;

Wide widen(QRgb pixel) {
  return (pixel | Wide{pixel} << 24) & channelMask;
}

QRgb narrow(Wide pixel) {
  return static_cast<QRgb>(pixel | pixel >> 24);
}

Wide mix(Wide from, Wide to, unsigned weight) {
  return (from * (whole - weight) + to * weight) >> 8 & channelMask;
}

std::int64_t toFixed(double value) {
  return std::llround(std::ldexp(value, fractionBits));
}

class Sampler {
 public:
  explicit Sampler(const QImage& image)
      : pixels_(reinterpret_cast<const QRgb*>(image.constBits())),
        width_(image.width()),
        height_(image.height()) {}

  /// Between the four pixels around a position. Beyond the edges all is transparent, which smooths them.
  QRgb operator()(std::int64_t u, std::int64_t v) const {
    const std::int64_t x = u >> fractionBits;
    const std::int64_t y = v >> fractionBits;
    QRgb a, b, c, d;
    if (x >= 0 && y >= 0 && x < width_ - 1 && y < height_ - 1) [[likely]] {
      const QRgb* above = pixels_ + y * width_ + x;
      a = above[0], b = above[1], c = above[width_], d = above[width_ + 1];
    } else {
      a = checked(x, y), b = checked(x + 1, y), c = checked(x, y + 1), d = checked(x + 1, y + 1);
    }
    // Flat art is nearly all plain areas.
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;
    const unsigned across = u >> (fractionBits - 8) & 0xFF;
    return narrow(mix(mix(widen(a), widen(b), across), mix(widen(c), widen(d), across),
                      v >> (fractionBits - 8) & 0xFF));
  }

 private:
  QRgb checked(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : 0;
  }

  const QRgb* pixels_;
  std::int64_t width_;
  std::int64_t height_;
};

QRgb over(QRgb source, QRgb beneath) {
  const unsigned alpha = qAlpha(source);
  if (alpha == 255) return source;
  return source + narrow(mix(widen(beneath), 0, alpha));
}

}  // namespace

void blendColor(QImage& target, const QRect& area, QColor color) {
  // Four pixels at a time, each as two pairs of channels.
  using Pairs [[gnu::vector_size(16)]] = std::uint16_t;
  constexpr int batch = sizeof(Pairs) / sizeof(QRgb);

  const QRect inside = area & target.rect();
  const QRgb source = qPremultiply(color.rgba());
  const auto kept = static_cast<std::uint16_t>(whole - color.alpha());
  const auto low = static_cast<std::uint16_t>(source);
  const auto high = static_cast<std::uint16_t>(source >> 16);
  const Pairs sources = {low, high, low, high, low, high, low, high};
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    QRgb* pixel = reinterpret_cast<QRgb*>(target.scanLine(y)) + inside.left();
    QRgb* const end = pixel + inside.width();
    for (Pairs pairs; end - pixel >= batch; pixel += batch) {
      std::memcpy(&pairs, pixel, sizeof pairs);
      pairs = sources + (((pairs & 0xFF) * kept >> 8) | ((pairs >> 8) * kept & 0xFF00));
      std::memcpy(pixel, &pairs, sizeof pairs);
    }
    for (; pixel < end; ++pixel) *pixel = over(source, *pixel);
  }
}

void blendTurned(QImage& target, const QRect& clip, const QImage& source, const Transform& toTarget,
                 double opacity) {
  const auto toSource = toTarget.inverted();
  if (!toSource) return;
  const QRect area =
      snapToPixels(toTarget.map(Rect(0, 0, source.width(), source.height())).grown(1)) & clip & target.rect();
  const Sampler sample(source);
  const auto strength = static_cast<unsigned>(std::lround(opacity * whole));
  const std::int64_t uStep = toFixed(toSource->xx);
  const std::int64_t vStep = toFixed(toSource->yx);

  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Counted from the row's start, so that a pixel comes out the same whichever part is being repainted.
    const Point start = toSource->map(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
    std::int64_t u = toFixed(start.x) + area.left() * uStep;
    std::int64_t v = toFixed(start.y) + area.left() * vStep;
    auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x, u += uStep, v += vStep) {
      QRgb pixel = sample(u, v);
      if (pixel == 0) continue;
      if (strength < whole) pixel = narrow(mix(0, widen(pixel), strength));
      row[x] = over(pixel, row[x]);
    }
  }
}

}  // namespace zelvo
