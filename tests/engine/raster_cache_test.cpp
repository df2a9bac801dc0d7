#include "engine/qt/raster_cache.h"

#include <QPainter>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr QSize pixels{64, 64};
constexpr QRgb white = qRgb(255, 255, 255);

/// White art on a transparent ground, as text and tinted art are, so that its raster has a coverage.
std::shared_ptr<PixelArtwork> disc() {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(4, 4, 56, 56));
  painter.end();
  return std::make_shared<PixelArtwork>(image);
}

std::size_t rasterBytes() {
  return static_cast<std::size_t>(QImage(pixels, QImage::Format_ARGB32_Premultiplied).sizeInBytes());
}

TEST(RasterCache, CountsEachCoverageInItsBudget) {
  // Room for three rasters, and so for one raster and its coverage and a little more.
  RasterCache rasters(3 * rasterBytes());
  std::vector<std::shared_ptr<PixelArtwork>> artworks;
  for (int i = 0; i < 3; ++i) {
    artworks.push_back(disc());
    rasters.raster(artworks.back(), pixels, white);
  }
  ASSERT_EQ(rasters.bytes(), 3 * rasterBytes());

  const Coverage* coverage = rasters.coverage(artworks.back(), pixels, white);
  ASSERT_TRUE(coverage);
  EXPECT_GE(static_cast<std::size_t>(coverage->sizeInBytes()), rasterBytes()) << "four bytes a pixel";
  EXPECT_LE(rasters.bytes(), 3 * rasterBytes()) << "a coverage was added without making room for it";
  // What made room for it was used longest ago; the one in use is still there, and so is its coverage.
  EXPECT_EQ(rasters.coverage(artworks.back(), pixels, white), coverage);
}

TEST(RasterCache, GivesBackTheBytesOfWhatItDrops) {
  RasterCache rasters(2 * rasterBytes());
  for (int round = 0; round < 4; ++round) {
    auto gone = disc();
    rasters.raster(gone, pixels, white);
    ASSERT_TRUE(rasters.coverage(gone, pixels, white));
    // Dropped at the next raster, as its artwork is gone, and then only that raster is held.
    gone.reset();
    const auto kept = disc();
    rasters.raster(kept, pixels, white);
    EXPECT_EQ(rasters.bytes(), rasterBytes()) << "round " << round;
    // A raster that is dropped to make room gives its coverage's bytes back too.
    ASSERT_TRUE(rasters.coverage(kept, pixels, white));
    const auto next = disc();
    rasters.raster(next, pixels, white);
    EXPECT_EQ(rasters.bytes(), rasterBytes()) << "round " << round;
  }
}

/// A drawing that fills its pixels with one colour, and counts the sizes that it is rasterised at.
class Swatch final : public Artwork {
 public:
  explicit Swatch(QRgb color) : color_(color) {}

  Size size() const override { return {32, 32}; }
  QImage rasterise(QSize size) const override {
    sizes.push_back(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qPremultiply(color_));
    return image;
  }

  mutable std::vector<QSize> sizes;

 private:
  QRgb color_;
};

TEST(RasterCache, TellsAnOpaqueRasterFromItsOwnPixels) {
  RasterCache rasters(4 * rasterBytes());
  struct Case {
    QRgb color;
    bool opaque;
  };
  for (const auto& [color, opaque] :
       {Case{qRgba(20, 90, 160, 255), true}, Case{qRgba(20, 90, 160, 128), false}}) {
    const auto swatch = std::make_shared<Swatch>(color);
    const RasterCache::Raster raster = rasters.raster(swatch, pixels, white);
    // Without an alpha channel, an opaque raster is copied to the screen rather than blended.
    EXPECT_EQ(raster.image.format() == QImage::Format_RGB32, opaque) << qAlpha(color);
    EXPECT_EQ(raster.image.pixel(10, 10), qPremultiply(color) | (opaque ? 0xFF000000 : 0)) << qAlpha(color);
    EXPECT_EQ(raster.ink, QRect(QPoint(), pixels)) << qAlpha(color);
    // Nothing else is rasterised to find out, such as an outline of the drawing.
    EXPECT_EQ(swatch->sizes, std::vector<QSize>{pixels}) << qAlpha(color);
  }
}

TEST(RasterCache, SharesACoverageAmongTheTintsOfOneArtworkAtOneSize) {
  RasterCache rasters;
  const auto art = disc();
  const QSize smaller(pixels.width() / 2, pixels.height() / 2);
  const QRgb red = qRgb(200, 30, 40);
  const QRgb blue = qRgb(20, 60, 220);
  for (const auto& [size, tint] : {std::pair{pixels, red}, {pixels, blue}, {smaller, red}}) {
    rasters.raster(art, size, tint);
  }
  const Coverage* inRed = rasters.coverage(art, pixels, red);
  ASSERT_TRUE(inRed);
  EXPECT_EQ(rasters.coverage(art, pixels, blue), inRed);
  const Coverage* smallerInRed = rasters.coverage(art, smaller, red);
  ASSERT_TRUE(smallerInRed);
  EXPECT_NE(smallerInRed, inRed);
  EXPECT_EQ(smallerInRed->alpha.size(), smaller);
  // Another artwork of the same look has one of its own.
  const auto other = disc();
  rasters.raster(other, pixels, blue);
  EXPECT_NE(rasters.coverage(other, pixels, blue), inRed);
}

}  // namespace
}  // namespace zelvo
