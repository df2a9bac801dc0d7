#include "engine/qt/blending.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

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

}  // namespace

void multiplyRows(QImage& image, QRgb tint, int top, int count) {
  if ((tint & RGB_MASK) == RGB_MASK) return;
  if (count < 0) count = image.height() - top;
  const std::span pixels(reinterpret_cast<QRgb*>(image.scanLine(top)),
                         image.bytesPerLine() / sizeof(QRgb) * count);
  for (QRgb& pixel : pixels) {
    if (pixel == 0) continue;
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                  qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
  }
}

namespace {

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

/// Reads a picture between its pixels. Beyond the edges all is transparent, which smooths them.
template <class Pixel>
class Sampler {
 public:
  explicit Sampler(const QImage& image, const QImage* flats = nullptr)
      : pixels_(image.constBits()),
        flats_(flats ? flats->constBits() : nullptr),
        stride_(image.bytesPerLine() / sizeof(Pixel)),
        width_(image.width()),
        height_(image.height()) {}

  /// Between the four pixels around a position.
  Pixel operator()(std::int64_t u, std::int64_t v) const {
    const std::int64_t x = u >> fractionBits;
    const std::int64_t y = v >> fractionBits;
    Pixel a, b, c, d;
    if (x >= 0 && y >= 0 && x < width_ - 1 && y < height_ - 1) [[likely]] {
      if constexpr (sizeof(Pixel) == 1) {
        if (const uchar flat = flats_[y * stride_ + x]; flat != Coverage::mixed) return flat;
      }
      const Pixel* above = row(y) + x;
      const Pixel* below = row(y + 1) + x;
      a = above[0], b = above[1], c = below[0], d = below[1];
    } else {
      a = checked(x, y), b = checked(x + 1, y), c = checked(x, y + 1), d = checked(x + 1, y + 1);
    }
    // Flat art is nearly all plain areas.
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;
    const unsigned across = u >> (fractionBits - 8) & 0xFF;
    const unsigned down = v >> (fractionBits - 8) & 0xFF;
    if constexpr (sizeof(Pixel) == 1) {
      const unsigned upper = a * (whole - across) + b * across;
      const unsigned lower = c * (whole - across) + d * across;
      return static_cast<Pixel>((upper * (whole - down) + lower * down) >> 16);
    } else {
      return narrow(mix(mix(widen(a), widen(b), across), mix(widen(c), widen(d), across), down));
    }
  }

 private:
  const Pixel* row(std::int64_t y) const { return reinterpret_cast<const Pixel*>(pixels_) + y * stride_; }

  Pixel checked(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? row(y)[x] : 0;
  }

  const uchar* pixels_;
  /// Only of a coverage; laid out as its pixels.
  const uchar* flats_;
  std::int64_t stride_;
  std::int64_t width_;
  std::int64_t height_;
};

std::int64_t floorDivision(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  return quotient - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

/// Narrows [first, last] to the steps x at which `start + x * step` lies in [low, high).
void narrowToRange(int& first, int& last, std::int64_t start, std::int64_t step, std::int64_t low,
                   std::int64_t high) {
  if (step == 0) {
    if (start < low || start >= high) last = first - 1;
    return;
  }
  std::int64_t from = 0;
  std::int64_t to = 0;
  if (step > 0) {
    from = -floorDivision(start - low, step);
    to = floorDivision(high - 1 - start, step);
  } else {
    from = -floorDivision(high - 1 - start, -step);
    to = floorDivision(start - low, -step);
  }
  first = static_cast<int>(std::max<std::int64_t>(first, from));
  last = static_cast<int>(std::min<std::int64_t>(last, to));
}

QRgb over(QRgb source, QRgb beneath) {
  const unsigned alpha = qAlpha(source);
  if (alpha == 255) return source;
  return source + narrow(mix(widen(beneath), 0, alpha));
}

}  // namespace

QRect inkOf(const QImage& image) {
  const int width = image.width();
  const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
  const auto isClear = [&](int y) {
    return std::all_of(row(y), row(y) + width, [](QRgb pixel) { return pixel == 0; });
  };
  int top = 0;
  int bottom = image.height() - 1;
  while (top <= bottom && isClear(top)) ++top;
  if (top > bottom) return {};
  while (isClear(bottom)) --bottom;
  int left = width - 1;
  int right = 0;
  for (int y = top; y <= bottom; ++y) {
    const QRgb* pixels = row(y);
    left =
        static_cast<int>(std::find_if(pixels, pixels + left, [](QRgb pixel) { return pixel != 0; }) - pixels);
    for (int x = width - 1; x > right; --x) {
      if (pixels[x] != 0) right = x;
    }
  }
  return {QPoint(left, top), QPoint(right, bottom)};
}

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

void blendDisc(QImage& target, const QRect& clip, Point center, double radius, QColor color) {
  const QRect inside = clip & target.rect();
  const QRgb source = qPremultiply(color.rgba());
  const double outer = radius + 0.5;
  const double solid = radius - 0.5;
  const int top = std::max(inside.top(), static_cast<int>(std::floor(center.y - outer)));
  const int bottom = std::min(inside.bottom(), static_cast<int>(std::ceil(center.y + outer)));
  for (int y = top; y <= bottom; ++y) {
    const double down = y + 0.5 - center.y;
    if (std::abs(down) >= outer) continue;
    const double reach = std::sqrt(outer * outer - down * down);
    const double full = std::abs(down) < solid ? std::sqrt(solid * solid - down * down) : -1;
    // Pixels whose centres lie within `full` of the middle are wholly inside.
    const int fullFrom = static_cast<int>(std::ceil(center.x - full - 0.5));
    const int fullTo = static_cast<int>(std::floor(center.x + full - 0.5));
    const int from = std::max(inside.left(), static_cast<int>(std::floor(center.x - reach - 0.5)));
    const int to = std::min(inside.right(), static_cast<int>(std::ceil(center.x + reach - 0.5)));
    auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = from; x <= to; ++x) {
      if (x >= fullFrom && x <= fullTo) {
        const int end = std::min(fullTo, to);
        blendColor(target, QRect(x, y, end - x + 1, 1), color);
        x = end;
        continue;
      }
      const double distance = std::hypot(x + 0.5 - center.x, down);
      const double coverage = std::clamp(outer - distance, 0.0, 1.0);
      const auto weight = static_cast<unsigned>(std::lround(coverage * whole));
      if (weight > 0) row[x] = over(narrow(mix(0, widen(source), weight)), row[x]);
    }
  }
}

namespace {

/// Blends `put(sample(u, v))` into each pixel of the area that may show some of `ink`.
template <class Pixel, class Put>
void blendTurnedWith(QImage& target, const QRect& clip, const Sampler<Pixel>& sample, const QImage& source,
                     const QRect& ink, const Transform& toTarget, Put put) {
  if (ink.isEmpty()) return;
  const auto toSource = toTarget.inverted();
  if (!toSource) return;
  const QRect area =
      snapToPixels(toTarget.map(Rect(0, 0, source.width(), source.height())).grown(1)) & clip & target.rect();
  if (area.isEmpty()) return;
  const std::int64_t uStep = toFixed(toSource->xx);
  const std::int64_t vStep = toFixed(toSource->yx);
  // A position has colour only where one of the four pixels around it has. Art with wide clear margins,
  // such as a slice of a wheel, is mostly margin once it is turned.
  const auto fixed = [](int pixels) { return static_cast<std::int64_t>(pixels) << fractionBits; };

  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Counted from the row's start, so that a pixel comes out the same whichever part is being repainted.
    const Point start = toSource->map(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
    const std::int64_t uStart = toFixed(start.x);
    const std::int64_t vStart = toFixed(start.y);
    int first = area.left();
    int last = area.right();
    narrowToRange(first, last, uStart, uStep, fixed(ink.left() - 1), fixed(ink.right() + 1));
    narrowToRange(first, last, vStart, vStep, fixed(ink.top() - 1), fixed(ink.bottom() + 1));
    std::int64_t u = uStart + first * uStep;
    std::int64_t v = vStart + first * vStep;
    auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = first; x <= last; ++x, u += uStep, v += vStep) {
      if (const Pixel pixel = sample(u, v)) put(row[x], pixel);
    }
  }
}

}  // namespace

void blendTurned(QImage& target, const QRect& clip, const QImage& source, const QRect& ink,
                 const Transform& toTarget, double opacity) {
  const auto strength = static_cast<unsigned>(std::lround(opacity * whole));
  const Sampler<QRgb> sample(source);
  blendTurnedWith(target, clip, sample, source, ink, toTarget, [strength](QRgb& beneath, QRgb pixel) {
    if (strength < whole) pixel = narrow(mix(0, widen(pixel), strength));
    beneath = over(pixel, beneath);
  });
}

Coverage Coverage::of(QImage alpha) {
  QImage flats(alpha.size(), QImage::Format_Alpha8);
  flats.fill(mixed);
  for (int y = 0; y + 1 < alpha.height(); ++y) {
    const uchar* above = alpha.constScanLine(y);
    const uchar* below = alpha.constScanLine(y + 1);
    uchar* flat = flats.scanLine(y);
    for (int x = 0; x + 1 < alpha.width(); ++x) {
      const uchar a = above[x];
      flat[x] = a != mixed && a == above[x + 1] && a == below[x] && a == below[x + 1] ? a : mixed;
    }
  }
  return {std::move(alpha), std::move(flats)};
}

void blendTurned(QImage& target, const QRect& clip, const Coverage& coverage, const QRect& ink,
                 const Transform& toTarget, QColor color) {
  const QRgb solid = qPremultiply(color.rgba());
  const Wide source = widen(solid);
  const Sampler<uchar> sample(coverage.alpha, &coverage.flats);
  blendTurnedWith(target, clip, sample, coverage.alpha, ink, toTarget, [=](QRgb& beneath, uchar covered) {
    beneath = over(covered == 255 ? solid : narrow(mix(0, source, covered + (covered >> 7))), beneath);
  });
}

}  // namespace zelvo
