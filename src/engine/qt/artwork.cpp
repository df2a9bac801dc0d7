/*
 * Answers questions about a picture's opacity from one small alpha rendering, and gives default
 * ways to tint it or fill some of its rows. All of this rests on the subclass's rasterise(). The
 * first question makes that rendering and keeps it, so even const calls write to the object.
 */
#include "engine/qt/artwork.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/qt/blending.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

constexpr int outlineSide = 96;

}  // namespace

const QImage& Artwork::outline() const {
  if (outline_.isNull())
    outline_ = rasterise({outlineSide, outlineSide}).convertToFormat(QImage::Format_Alpha8);
  return outline_;
}

QImage Artwork::rasteriseTinted(QSize pixels, QRgb tint) const {
  QImage image = rasterise(pixels);
  // multiplyRows() reads QRgb values, so rasterise() must return a 32-bit format here.
  multiplyRows(image, tint);
  return image;
}

void Artwork::rasteriseRows(QImage& image, int top, int count) const {
  const QImage whole = rasterise(image.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The whole picture is rendered however few rows are asked for.
  for (int row = top; row < top + count; ++row) {
    std::memcpy(image.scanLine(row), whole.constScanLine(row), whole.bytesPerLine());
  }
}

bool Artwork::isOpaque() const {
  if (!opaque_) {
    // QImage pads rows to four bytes; 96 divides by four, so no padding is read as alpha.
    const std::span alphas(outline().constBits(), outline().sizeInBytes());
    opaque_ = std::ranges::all_of(alphas, [](uchar alpha) { return alpha == 255; });
  }
  return *opaque_;
}

bool Artwork::covers(Anchor point) const {
  const auto pixel = [](double fraction) {
    // A fraction of 1 gives 96, which is clamped to the last pixel, 95.
    return std::clamp(static_cast<int>(fraction * outlineSide), 0, outlineSide - 1);
  };
  return outline().constScanLine(pixel(point.y))[pixel(point.x)] >= 128;
}

Artwork::Coverage Artwork::coverage(const Rect& box) const {
  // A pixel more on each side allows for what the small rendering can't show.
  const QRect area =
      toQt(Transform::scaling(outlineSide, outlineSide).map(box).grown(1)).toAlignedRect() & outline().rect();
  bool anyCovered = false;
  bool anyOpen = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (const uchar alpha : std::span(outline().constScanLine(y) + area.left(), area.width())) {
      // An alpha of 1 to 254 sets both flags, so one such pixel makes the box Partial.
      anyCovered |= alpha > 0;
      anyOpen |= alpha < 255;
    }
  }
  // A box wholly off the picture visits no pixels and comes out as None.
  return !anyCovered ? Coverage::None : anyOpen ? Coverage::Partial : Coverage::Full;
}

PixelArtwork::PixelArtwork(QImage image) : image_(std::move(image)) {
  // These two are the formats that Qt paints quickly.
  image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image_.setDevicePixelRatio(1);
}

Size PixelArtwork::size() const {
  return fromQt(QSizeF(image_.size()));
}

QImage PixelArtwork::rasterise(QSize pixels) const {
  return image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zelvo
