#include "engine/qt/blending.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/qt/conversions.h"
#include "engine/qt/raster_cache.h"

namespace zelvo {
namespace {

constexpr QRgb ink = qRgb(0xC0, 0x20, 0x6E);
constexpr QSize frameSize{160, 160};

/// A white ring and a bar, smoothed, as text and tinted art are rasterised, then tinted as the raster cache
/// tints them. The bar takes up whatever width there is beyond 90 pixels, or runs from edge to edge.
QImage onePicture(QRgb tint, int width = 90, bool edgeToEdge = false) {
  QImage picture(width, 70, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath ring;
  ring.addEllipse(QPointF(30, 35), 24, 24);
  ring.addEllipse(QPointF(30, 35), 13.3, 13.3);
  painter.fillPath(ring, Qt::white);
  painter.fillRect(edgeToEdge ? QRectF(-1, 10.7, width + 2, 48.2) : QRectF(58.4, 10.7, width - 69.5, 48.2),
                   Qt::white);
  painter.end();
  for (int y = 0; y < picture.height(); ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int alpha = qAlpha(pixels[x]);
      pixels[x] =
          qRgba(alpha * qRed(tint) / 255, alpha * qGreen(tint) / 255, alpha * qBlue(tint) / 255, alpha);
    }
  }
  return picture;
}

QImage background() {
  QImage frame(frameSize, QImage::Format_RGB32);
  QPainter painter(&frame);
  QLinearGradient sky(0, 0, frameSize.width(), frameSize.height());
  sky.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
  painter.fillRect(frame.rect(), sky);
  return frame;
}

int largestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

/// An opaque colour fills exactly its area, whatever its width and wherever it starts on the row, as
/// QPainter fills it; the pixels around it keep theirs.
TEST(Blending, AnOpaqueColourFillsExactlyItsArea) {
  for (const int left : {0, 1, 3, 6}) {
    for (int width = 1; width <= 13; ++width) {
      QImage filled = background();
      QImage painted = background();
      const QRect area(left, 2, width, 3);
      blendColor(filled, area, QColor(ink));
      QPainter(&painted).fillRect(area, QColor(ink));
      EXPECT_EQ(filled, painted) << width << " pixels from " << left;
    }
  }
}

/// A turned picture of one colour is blended from its coverage alone, a nearly level one a run of like pixels
/// at a time, either way along its rows and longer than a run is counted. It must look as it does blended
/// from its pixels, and as QPainter draws it.
TEST(Blending, APictureOfOneColourTurnsAsItsPixelsDo) {
  struct Case {
    double degrees;
    double scale;
    double opacity;
    int width = 90;
  };
  const Case cases[] = {{2, 1, 1},        {-33, 1, 1},       {90, 1, 0.5},         {135, 1.3, 1},
                        {201, 0.8, 0.25}, {301, 1, 1},       {180, 1, 1},          {-178.5, 1.6, 0.7},
                        {0.4, 0.5, 1},    {3, 0.35, 1, 420}, {-179, 0.3, 0.5, 420}};
  for (const Case& each : cases) {
    const QImage pixels = onePicture(ink, each.width);
    const Coverage coverage = Coverage::of(pixels.convertToFormat(QImage::Format_Alpha8));
    const QRect inked = inkOf(pixels);
    ASSERT_FALSE(inked.isEmpty());
    ASSERT_LT(inked.width(), pixels.width());

    const Transform toTarget = Transform::translation({80, 80}) * Transform::rotation(each.degrees) *
                               Transform::scaling(each.scale, each.scale) *
                               Transform::translation({-each.width / 2.0, -35});
    QImage fromPixels = background();
    blendTurned(fromPixels, fromPixels.rect(), pixels, inked, toTarget, each.opacity);
    QImage fromCoverage = background();
    QColor color = QColor::fromRgb(ink);
    color.setAlphaF(each.opacity);
    blendTurned(fromCoverage, fromCoverage.rect(), coverage, inked, toTarget, color);
    QImage byQt = background();
    {
      QPainter painter(&byQt);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      painter.setTransform(toQt(toTarget));
      painter.setOpacity(each.opacity);
      painter.drawImage(0, 0, pixels);
    }

    ASSERT_GT(largestDifference(fromCoverage, background()), 30) << each.degrees << " degrees drew nothing";
    EXPECT_LE(largestDifference(fromCoverage, fromPixels), 3) << each.degrees << " degrees";
    // QPainter smooths the picture's outer edge a little differently.
    EXPECT_LE(largestDifference(fromCoverage, byQt), 10) << each.degrees << " degrees";
  }
}

/// A turned coverage blended the plain way, each pixel of the clip on its own: its centre's place in the
/// picture in 65536ths, stepped along the row from the row's start, between the four pixels around it with
/// the picture clear beyond its edges, then shaded and put over what is there.
QImage blendedPixelByPixel(QImage target, const QRect& clip, const QImage& alpha, const Transform& toTarget,
                           QColor color) {
  const Transform toSource = *toTarget.inverted();
  const auto fixed = [](double value) { return std::llround(value * 65536); };
  const auto at = [&](std::int64_t x, std::int64_t y) -> unsigned {
    return x >= 0 && y >= 0 && x < alpha.width() && y < alpha.height() ? alpha.constScanLine(int(y))[x] : 0;
  };
  const QRgb solid = qPremultiply(color.rgba());
  const auto channels = [](QRgb pixel, unsigned weight) {
    return qRgba(qRed(pixel) * weight >> 8, qGreen(pixel) * weight >> 8, qBlue(pixel) * weight >> 8,
                 qAlpha(pixel) * weight >> 8);
  };
  const QRect area = clip & target.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Point start = toSource.map(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
    auto* pixels = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const std::int64_t u = fixed(start.x) + x * fixed(toSource.xx);
      const std::int64_t v = fixed(start.y) + x * fixed(toSource.yx);
      const std::int64_t column = u >> 16;
      const std::int64_t line = v >> 16;
      const auto across = static_cast<unsigned>(u >> 8 & 0xFF);
      const auto down = static_cast<unsigned>(v >> 8 & 0xFF);
      const unsigned upper = at(column, line) * (256 - across) + at(column + 1, line) * across;
      const unsigned lower = at(column, line + 1) * (256 - across) + at(column + 1, line + 1) * across;
      const unsigned covered = (upper * (256 - down) + lower * down) >> 16;
      if (covered == 0) continue;
      const QRgb shade = channels(solid, covered + (covered >> 7));
      if (qAlpha(shade) == 255) {
        pixels[x] = shade;
      } else {
        const QRgb beneath = channels(pixels[x], 256 - qAlpha(shade));
        pixels[x] = qRgba(qRed(shade) + qRed(beneath), qGreen(shade) + qGreen(beneath),
                          qBlue(shade) + qBlue(beneath), qAlpha(shade) + qAlpha(beneath));
      }
    }
  }
  return target;
}

/// However a turned coverage is crossed, its plain areas a run or a square at a time and the rest pixel by
/// pixel, every pixel comes out as blending each on its own gives it: nearly level and steep, either way
/// round, enlarged and shrunk, opaque and translucent, clipped, over the target's edges, and with art that
/// runs off both sides of the coverage.
TEST(Blending, ATurnedCoverageGivesThePixelsOfBlendingEachPixel) {
  struct Case {
    double degrees;
    double scale;
    double opacity;
    int width = 90;
    QPointF center = {80, 80};
    QRect clip = {QPoint(0, 0), frameSize};
    bool edgeToEdge = false;
  };
  const Case cases[] = {{2, 1, 1},
                        {-2, 1, 0.9},
                        {0.4, 0.5, 1},
                        {178.5, 1.6, 1},
                        {-179, 0.3, 0.5, 420},
                        {3, 0.35, 1, 420},
                        {-33, 1, 1},
                        {90, 1, 0.5},
                        {135, 1.3, 0.25},
                        {1.5, 1, 1, 90, {80, 80}, {70, 50, 45, 70}},
                        {-2.5, 1.2, 0.6, 90, {80, 80}, {-20, 85, 300, 9}},
                        {2, 1.4, 1, 90, {8, 150}},
                        {-177, 1.4, 0.7, 90, {150, 6}},
                        {60, 1.4, 1, 90, {155, 155}},
                        {50, 0.6, 1, 420},
                        {-70, 2.5, 0.8},
                        {100, 0.45, 1, 420, {80, 80}, {30, 20, 100, 120}},
                        {-120, 3, 1, 90, {40, 120}},
                        {1.5, 1, 1, 91, {80, 80}, {QPoint(0, 0), frameSize}, true},
                        {-2.2, 1.3, 0.8, 91, {80, 80}, {QPoint(0, 0), frameSize}, true},
                        {178.7, 1, 1, 97, {80, 80}, {QPoint(0, 0), frameSize}, true},
                        {-178.2, 0.7, 0.6, 90, {80, 80}, {QPoint(0, 0), frameSize}, true},
                        {-40, 1.1, 1, 91, {80, 80}, {QPoint(0, 0), frameSize}, true}};
  for (const Case& each : cases) {
    const QImage pixels = onePicture(ink, each.width, each.edgeToEdge);
    const QImage alpha = pixels.convertToFormat(QImage::Format_Alpha8);
    const Coverage coverage = Coverage::of(alpha);
    const Transform toTarget =
        Transform::translation({each.center.x(), each.center.y()}) * Transform::rotation(each.degrees) *
        Transform::scaling(each.scale, each.scale) * Transform::translation({-each.width / 2.0, -35});
    QColor color = QColor::fromRgb(ink);
    color.setAlphaF(each.opacity);
    QImage blended = background();
    blendTurned(blended, each.clip, coverage, inkOf(pixels), toTarget, color);

    const QImage expected = blendedPixelByPixel(background(), each.clip, alpha, toTarget, color);
    ASSERT_GT(largestDifference(expected, background()), 30) << each.degrees << " degrees drew nothing";
    EXPECT_EQ(blended, expected) << each.degrees << " degrees, largest difference "
                                 << largestDifference(blended, expected);
  }
}

/// Only a raster that is the tint at some opacity everywhere may be blended from its coverage.
TEST(Blending, OnlyARasterOfOneColourHasACoverage) {
  RasterCache rasters;
  const QImage white = onePicture(qRgb(255, 255, 255));
  QImage twoColours = white;
  twoColours.setPixel(40, 35, qRgb(0, 0, 255));
  const auto plain = std::make_shared<PixelArtwork>(white);
  const auto mixed = std::make_shared<PixelArtwork>(twoColours);

  for (const QRgb tint : {qRgb(255, 255, 255), ink}) {
    const RasterCache::Raster raster = rasters.raster(plain, white.size(), tint);
    const Coverage* coverage = rasters.coverage(plain, white.size(), tint);
    ASSERT_TRUE(coverage);
    EXPECT_EQ(coverage->alpha, raster.image.convertToFormat(QImage::Format_Alpha8));

    rasters.raster(mixed, white.size(), tint);
    EXPECT_FALSE(rasters.coverage(mixed, white.size(), tint));
  }
}

}  // namespace
}  // namespace zelvo
