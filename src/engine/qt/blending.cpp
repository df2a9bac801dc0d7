#include "engine/qt/blending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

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

/// Rounded as std::llround rounds, halves away from zero, with no call for any value in reach.
std::int64_t toFixed(double value) {
  const double scaled = value * (1 << fractionBits);
  if (!(std::abs(scaled) < 0x1p52)) return std::llround(scaled);
  // Below 2^52 the whole part and what is left over both come out exact.
  auto rounded = static_cast<std::int64_t>(scaled);
  const double rest = scaled - static_cast<double>(rounded);
  if (rest >= 0.5) ++rounded;
  if (rest <= -0.5) --rounded;
  return rounded;
}

/// The coverage between four pixels, `across` and `down` from the first in 256ths of a pixel. Four alike
/// give their own.
[[gnu::always_inline]] inline uchar between(unsigned a, unsigned b, unsigned c, unsigned d, unsigned across,
                                            unsigned down) {
  const unsigned upper = a * (whole - across) + b * across;
  const unsigned lower = c * (whole - across) + d * across;
  return static_cast<uchar>((upper * (whole - down) + lower * down) >> 16);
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

  /// Between the four pixels around a position. Called for each pixel, it is always inlined.
  [[gnu::always_inline]] Pixel operator()(std::int64_t u, std::int64_t v) const { return at<true>(u, v); }
  /// The same where the flats have been read already, and had no plain area there.
  [[gnu::always_inline]] Pixel mixedAt(std::int64_t u, std::int64_t v) const { return at<false>(u, v); }

 private:
  template <bool readFlats>
  [[gnu::always_inline]] Pixel at(std::int64_t u, std::int64_t v) const {
    const std::int64_t x = u >> fractionBits;
    const std::int64_t y = v >> fractionBits;
    Pixel a, b, c, d;
    if (x >= 0 && y >= 0 && x < width_ - 1 && y < height_ - 1) [[likely]] {
      if constexpr (sizeof(Pixel) == 1 && readFlats) {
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
      return between(a, b, c, d, across, down);
    } else {
      return narrow(mix(mix(widen(a), widen(b), across), mix(widen(c), widen(d), across), down));
    }
  }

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

/// An opaque source keeps nothing of what is beneath, and a clear one all of it, with or without the test.
QRgb overEither(QRgb source, QRgb beneath) {
  return source + narrow(mix(widen(beneath), 0, qAlpha(source)));
}

QRgb over(QRgb source, QRgb beneath) {
  if (qAlpha(source) == 255) return source;
  return overEither(source, beneath);
}

/// Fills `count` pixels with one colour, four at a time, from a run of a few dozen pixels, too short to be
/// worth a call, to a row of the screen.
void fillSpan(QRgb* pixel, int count, QRgb color) {
  using Quad [[gnu::vector_size(16)]] = std::uint32_t;
  const Quad colors = {color, color, color, color};
  QRgb* const end = pixel + count;
  for (; end - pixel >= 4; pixel += 4) std::memcpy(pixel, &colors, sizeof colors);
  for (; pixel < end; ++pixel) *pixel = color;
}

/// Blends a premultiplied colour over `count` pixels. Where the processor has 32-byte vectors, they take
/// twice the pixels at a time. The clone is picked while the program is loaded, before the thread sanitizer
/// is ready for the code that picks it, so a build with that sanitizer has the plain one alone.
#ifndef __SANITIZE_THREAD__
[[gnu::target_clones("avx2", "default")]]
#endif
void blendSpan(QRgb* pixel, int count, QRgb source) {
  if (qAlpha(source) == 255) {
    fillSpan(pixel, count, source);
    return;
  }
  // Eight pixels at a time, each as two pairs of channels.
  using Pairs [[gnu::vector_size(32)]] = std::uint16_t;
  constexpr int batch = sizeof(Pairs) / sizeof(QRgb);
  const auto kept = static_cast<std::uint16_t>(whole - qAlpha(source));
  const auto low = static_cast<std::uint16_t>(source);
  const auto high = static_cast<std::uint16_t>(source >> 16);
  const Pairs sources = {low, high, low, high, low, high, low, high,
                         low, high, low, high, low, high, low, high};
  QRgb* const end = pixel + count;
  for (Pairs pairs; end - pixel >= batch; pixel += batch) {
    std::memcpy(&pairs, pixel, sizeof pairs);
    pairs = sources + (((pairs & 0xFF) * kept >> 8) | ((pairs >> 8) * kept & 0xFF00));
    std::memcpy(pixel, &pairs, sizeof pairs);
  }
  for (; pixel < end; ++pixel) *pixel = over(source, *pixel);
}

}  // namespace

bool isOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
      return false;
    }
  }
  return true;
}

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
  const QRect inside = area & target.rect();
  if (inside.isEmpty()) return;
  const QRgb source = qPremultiply(color.rgba());
  uchar* const rows = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    blendSpan(reinterpret_cast<QRgb*>(rows + y * stride) + inside.left(), inside.width(), source);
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

/// A row of the target that crosses a row of the picture in fewer steps than this is steep: it leaves a run
/// of like pixels too soon for the run to be worth measuring.
constexpr std::int64_t leastLevelSteps = 8;

/// The part of a row of the target that may show some of a turned picture's ink: where its first pixel lies
/// in the picture, and how far each step along the row moves there.
struct TurnedRow {
  QRgb* pixels;
  int first;
  int last;
  std::int64_t u;
  std::int64_t v;
  std::int64_t uStep;
  std::int64_t vStep;

  void advance(int steps) {
    u += steps * uStep;
    v += steps * vStep;
  }
  bool isSteep() const { return std::abs(vStep) * leastLevelSteps > std::abs(uStep); }
};

/// Counts the steps of one length that stay within a range. A row counts them for each run and stretch that
/// it crosses, one after another, where a division would keep the next count waiting several times as long as
/// the rest does. A distance below 2^24 times the whole part of 2^40 over the step, over 2^40, is the
/// quotient or one less, which one test tells apart; the distances within a run or a stretch are all below
/// that.
class StepsWithin {
 public:
  explicit StepsWithin(std::int64_t step)
      : step_(step),
        length_(static_cast<std::uint64_t>(std::abs(step))),
        inverse_(length_ == 0 ? 0 : (std::uint64_t{1} << 40) / length_) {}

  /// How many steps from `position`, itself included, stay within [low, high), which holds it.
  std::int64_t operator()(std::int64_t position, std::int64_t low, std::int64_t high) const {
    if (step_ == 0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(
               quotient(static_cast<std::uint64_t>(step_ > 0 ? high - 1 - position : position - low))) +
           1;
  }

 private:
  std::uint64_t quotient(std::uint64_t distance) const {
    if (distance >= std::uint64_t{1} << 24) [[unlikely]] {
      return distance / length_;
    }
    const std::uint64_t nearly = distance * inverse_ >> 40;
    return nearly + ((nearly + 1) * length_ <= distance);
  }

  std::int64_t step_;
  std::uint64_t length_;
  std::uint64_t inverse_;
};

/// Blends `put(sample(u, v))` into each pixel of the row where the sample isn't transparent.
template <class Sample, class Put>
void blendEachPixel(const TurnedRow& row, const Sample& sample, Put put) {
  std::int64_t u = row.u;
  std::int64_t v = row.v;
  for (int x = row.first; x <= row.last; ++x, u += row.uStep, v += row.vStep) {
    if (const auto pixel = sample(u, v)) put(row.pixels[x], pixel);
  }
}

/// A coverage as a row of the target that is nearly level reads it.
struct LevelCoverage {
  explicit LevelCoverage(const Coverage& coverage)
      : alpha(coverage.alpha.constBits()),
        flats(coverage.flats.constBits()),
        runsLeft(coverage.runsLeft.constBits()),
        runsRight(coverage.runsRight.constBits()),
        stride(coverage.alpha.bytesPerLine()),
        width(coverage.alpha.width()),
        height(coverage.alpha.height()) {}

  /// All four are laid out alike.
  const uchar* alpha;
  const uchar* flats;
  const uchar* runsLeft;
  const uchar* runsRight;
  std::int64_t stride;
  std::int64_t width;
  std::int64_t height;
};

/// Blends `blend(pixel, covered)` into each pixel of a nearly level row that the coverage covers, and
/// `fill(pixels, count, covered)` into each run of them in one of its plain areas. The row is taken a stretch
/// at a time that lies between the same two rows of the coverage: within one a plain area is crossed in one
/// step, and any other pixel is read from those two rows. `sample` reads beyond the edges.
template <class Blend, class Fill>
void blendLevelRow(TurnedRow row, const LevelCoverage& coverage, const Sampler<uchar>& sample, Blend blend,
                   Fill fill) {
  const auto fixed = [](std::int64_t pixels) { return pixels << fractionBits; };
  const StepsWithin stepsAcross(row.uStep);
  const StepsWithin stepsDown(row.vStep);
  for (int x = row.first; x <= row.last;) {
    const std::int64_t y = row.v >> fractionBits;
    const int end =
        x - 1 +
        static_cast<int>(std::min<std::int64_t>(stepsDown(row.v, fixed(y), fixed(y + 1)), row.last + 1 - x));
    if (y < 0 || y >= coverage.height - 1) {
      TurnedRow stretch = row;
      stretch.first = x;
      stretch.last = end;
      // No flats to read there: the pixels around each position lie partly past the edge.
      blendEachPixel(
          stretch, [&sample](std::int64_t u, std::int64_t v) { return sample.mixedAt(u, v); }, blend);
      row.advance(end + 1 - x);
      x = end + 1;
      continue;
    }
    const std::int64_t rowStart = y * coverage.stride;
    const uchar* above = coverage.alpha + rowStart;
    const uchar* below = above + coverage.stride;
    const uchar* flats = coverage.flats + rowStart;
    while (x <= end) {
      const std::int64_t column = row.u >> fractionBits;
      int count = 1;
      // One comparison for both ends.
      if (static_cast<std::uint64_t>(column) >= static_cast<std::uint64_t>(coverage.width - 1)) {
        if (const uchar covered = sample.mixedAt(row.u, row.v)) blend(row.pixels[x], covered);
      } else if (const uchar flat = flats[column]; flat != Coverage::mixed) {
        // Every position whose four pixels lie in the run comes out at its coverage.
        const std::int64_t at = rowStart + column;
        const std::int64_t across = stepsAcross(row.u, fixed(column + 1 - coverage.runsLeft[at]),
                                                fixed(column + coverage.runsRight[at]));
        count = static_cast<int>(std::min<std::int64_t>(across, end + 1 - x));
        if (flat) fill(row.pixels + x, count, flat);
      } else {
        // Most pixels here are partly covered, so a clear one is blended too rather than tested for.
        blend(row.pixels[x], between(above[column], above[column + 1], below[column], below[column + 1],
                                     row.u >> (fractionBits - 8) & 0xFF, row.v >> (fractionBits - 8) & 0xFF));
      }
      x += count;
      row.advance(count);
    }
  }
}

/// Blends `blend(pixel, covered)` into each pixel of a steep row that the coverage covers, and
/// `fill(pixels, count, covered)` into each run of them in one of its plain areas. Such a row crosses the
/// coverage's rows too soon for their runs to help, so a plain area is crossed as far as the square around
/// the position that holds nothing else reaches (`Coverage::reach`).
template <class Blend, class Fill>
void blendSteepRow(TurnedRow row, const LevelCoverage& coverage, const Coverage& reaches,
                   const Sampler<uchar>& sample, Blend blend, Fill fill) {
  const std::int64_t longestStep = std::max(std::abs(row.uStep), std::abs(row.vStep));
  const uchar* reach = reaches.reach.constBits();
  for (int x = row.first; x <= row.last;) {
    const std::int64_t column = row.u >> fractionBits;
    const std::int64_t line = row.v >> fractionBits;
    int count = 1;
    if (static_cast<std::uint64_t>(column) >= static_cast<std::uint64_t>(coverage.width - 1) ||
        static_cast<std::uint64_t>(line) >= static_cast<std::uint64_t>(coverage.height - 1)) {
      if (const uchar covered = sample.mixedAt(row.u, row.v)) blend(row.pixels[x], covered);
    } else if (const std::int64_t at = line * coverage.stride + column;
               coverage.flats[at] != Coverage::mixed) {
      // Every position within the square lies between four pixels of the same plain area.
      const std::int64_t further = (static_cast<std::int64_t>(reach[at] - 1) << fractionBits) / longestStep;
      count = static_cast<int>(std::min<std::int64_t>(further + 1, row.last + 1 - x));
      if (const uchar flat = coverage.flats[at]) fill(row.pixels + x, count, flat);
    } else if (const uchar covered = sample.mixedAt(row.u, row.v)) {
      blend(row.pixels[x], covered);
    }
    x += count;
    row.advance(count);
  }
}

/// Calls `blendRow(row)` for each row of the target that may show some of `ink`.
template <class BlendRow>
void forEachTurnedRow(QImage& target, const QRect& clip, QSize source, const QRect& ink,
                      const Transform& toTarget, BlendRow blendRow) {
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

  // Asked for once: each time, the image checks whether it is shared.
  uchar* const rows = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Counted from the row's start, so that a pixel comes out the same whichever part is being repainted.
    const Point start = toSource->map(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
    const std::int64_t uStart = toFixed(start.x);
    const std::int64_t vStart = toFixed(start.y);
    int first = area.left();
    int last = area.right();
    narrowToRange(first, last, uStart, uStep, fixed(ink.left() - 1), fixed(ink.right() + 1));
    narrowToRange(first, last, vStart, vStep, fixed(ink.top() - 1), fixed(ink.bottom() + 1));
    if (first > last) continue;
    auto* pixels = reinterpret_cast<QRgb*>(rows + y * stride);
    blendRow(TurnedRow{pixels, first, last, uStart + first * uStep, vStart + first * vStep, uStep, vStep});
  }
}

}  // namespace

void blendTurned(QImage& target, const QRect& clip, const QImage& source, const QRect& ink,
                 const Transform& toTarget, double opacity) {
  const auto strength = static_cast<unsigned>(std::lround(opacity * whole));
  const Sampler<QRgb> sample(source);
  forEachTurnedRow(target, clip, source.size(), ink, toTarget, [&](const TurnedRow& row) {
    blendEachPixel(row, sample, [strength](QRgb& beneath, QRgb pixel) {
      if (strength < whole) pixel = narrow(mix(0, widen(pixel), strength));
      beneath = over(pixel, beneath);
    });
  });
}

namespace {

/// Each pixel of a row of `flats` whose square with the pixels right and below it has one coverage throughout
/// gets that coverage; the others are mixed.
void findFlats(const uchar* above, const uchar* below, uchar* flat, int width) {
  for (int x = 0; x + 1 < width; ++x) {
    const uchar a = above[x];
    flat[x] =
        a != Coverage::mixed && a == above[x + 1] && a == below[x] && a == below[x + 1] ? a : Coverage::mixed;
  }
}

/// How many flat pixels of the same coverage there are from each one to the left, and to the right, itself
/// included, up to 255. The last pixel of a row is mixed, so no run reaches past the row.
void measureRuns(const uchar* flat, uchar* left, uchar* right, int width) {
  const auto longer = [](uchar run) { return static_cast<uchar>(std::min(run + 1, 255)); };
  for (int x = 0; x + 1 < width; ++x) {
    if (flat[x] != Coverage::mixed) left[x] = x > 0 && flat[x - 1] == flat[x] ? longer(left[x - 1]) : 1;
  }
  for (int x = width - 2; x >= 0; --x) {
    if (flat[x] != Coverage::mixed) right[x] = flat[x + 1] == flat[x] ? longer(right[x + 1]) : 1;
  }
}

/// Of each pixel, how far (in pixels, up to 255) it is to the nearest mixed one, or past the edge, each way
/// at once: a pixel one away each way is one away. Two neighbouring flats share pixels, and so their
/// coverage, so all the flats in a square of that reach around a pixel share its own. Two passes, each of
/// which takes the four neighbours already seen.
QImage measureReach(const QImage& flats) {
  const int width = flats.width();
  const int height = flats.height();
  // With a border of nothing but mixed pixels, so that no pixel needs its neighbours checked.
  const int stride = width + 2;
  std::vector<uchar> reach(static_cast<std::size_t>(stride) * (height + 2), 0);
  const auto nearer = [](uchar a, uchar b, uchar c, uchar d) {
    return std::min(std::min(a, b), std::min(c, d));
  };
  const auto further = [](uchar seen) { return static_cast<uchar>(seen == 255 ? 255 : seen + 1); };
  for (int y = 0; y < height; ++y) {
    const uchar* flat = flats.constScanLine(y);
    uchar* row = reach.data() + (y + 1) * stride + 1;
    const uchar* above = row - stride;
    for (int x = 0; x < width; ++x) {
      row[x] =
          flat[x] == Coverage::mixed ? 0 : further(nearer(row[x - 1], above[x - 1], above[x], above[x + 1]));
    }
  }
  QImage measured(flats.size(), QImage::Format_Alpha8);
  for (int y = height - 1; y >= 0; --y) {
    uchar* row = reach.data() + (y + 1) * stride + 1;
    const uchar* below = row + stride;
    for (int x = width - 1; x >= 0; --x) {
      row[x] = std::min(row[x], further(nearer(row[x + 1], below[x + 1], below[x], below[x - 1])));
    }
    std::memcpy(measured.scanLine(y), row, width);
  }
  return measured;
}

}  // namespace

Coverage Coverage::of(QImage alpha) {
  QImage flats(alpha.size(), QImage::Format_Alpha8);
  flats.fill(mixed);
  QImage runsLeft(alpha.size(), QImage::Format_Alpha8);
  runsLeft.fill(0);
  QImage runsRight = runsLeft;
  for (int y = 0; y + 1 < alpha.height(); ++y) {
    findFlats(alpha.constScanLine(y), alpha.constScanLine(y + 1), flats.scanLine(y), alpha.width());
    measureRuns(flats.constScanLine(y), runsLeft.scanLine(y), runsRight.scanLine(y), alpha.width());
  }
  QImage reach = measureReach(flats);
  return {std::move(alpha), std::move(flats), std::move(runsLeft), std::move(runsRight), std::move(reach)};
}

void blendTurned(QImage& target, const QRect& clip, const Coverage& coverage, const QRect& ink,
                 const Transform& toTarget, QColor color) {
  const QRgb solid = qPremultiply(color.rgba());
  const Wide source = widen(solid);
  // Worked out once for each coverage rather than for each pixel.
  std::array<QRgb, 256> shades;
  for (unsigned covered = 0; covered < shades.size(); ++covered) {
    shades[covered] = covered == 255 ? solid : narrow(mix(0, source, covered + (covered >> 7)));
  }
  // A pixel at an edge is seldom wholly covered or clear: blending it costs less than testing for either.
  const auto blend = [&shades](QRgb& beneath, uchar covered) {
    beneath = overEither(shades[covered], beneath);
  };
  const auto fill = [&shades](QRgb* pixels, int count, uchar covered) {
    if (const QRgb shade = shades[covered]; qAlpha(shade) == 255) {
      fillSpan(pixels, count, shade);
    } else {
      blendSpan(pixels, count, shade);
    }
  };
  const Sampler<uchar> sample(coverage.alpha, &coverage.flats);
  const LevelCoverage level(coverage);
  forEachTurnedRow(target, clip, coverage.alpha.size(), ink, toTarget, [&](const TurnedRow& row) {
    if (row.isSteep()) return blendSteepRow(row, level, coverage, sample, blend, fill);
    blendLevelRow(row, level, sample, blend, fill);
  });
}

}  // namespace zelvo
