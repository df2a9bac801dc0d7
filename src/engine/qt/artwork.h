// Something that can be turned into pixels at any size: a drawing, a set text or a photo. It never changes.
#pragma once

#include <QImage>
#include <optional>

#include "engine/geometry.h"

namespace zelvo {

class Artwork {
 public:
  virtual ~Artwork() = default;

  /// The natural size in content units.
  virtual Size size() const = 0;
  /// The part that is rasterised, measured from the top-left corner. It may reach beyond the size.
  virtual Rect inkBox() const { return {0, 0, size().width, size().height}; }
  virtual QImage rasterise(QSize pixels) const = 0;
  /// Rasterised and multiplied by `tint`, so that what is drawn in white takes that colour. What has colours
  /// of its own, such as an emoji in a text, may keep them.
  virtual QImage rasteriseTinted(QSize pixels, QRgb tint) const;
  /// Whether rasteriseRows() can do part of a raster by itself, at a cost that follows the rows asked for.
  virtual bool rasterisesInRows() const { return false; }
  /// Rasterises the rows from `top` of a raster of `image`'s size into the same rows of `image`, which is
  /// premultiplied. The other rows are left as they are.
  virtual void rasteriseRows(QImage& image, int top, int count) const;
  /// The pixels that it is made of, if it is made of pixels.
  virtual const QImage* original() const { return nullptr; }

  virtual bool isOpaque() const;
  /// Whether the picture is at least half opaque at this point, given as fractions of its size.
  bool covers(Anchor point) const;

  enum class Coverage { None, Partial, Full };
  /// Of a box, also in fractions. Partial when in doubt.
  Coverage coverage(const Rect& box) const;

 private:
  /// A small rendering, for questions that need no detail.
  const QImage& outline() const;

  mutable QImage outline_;
  mutable std::optional<bool> opaque_;
};

class PixelArtwork final : public Artwork {
 public:
  explicit PixelArtwork(QImage image);

  const QImage& image() const { return image_; }

  Size size() const override;
  QImage rasterise(QSize pixels) const override;
  const QImage* original() const override { return &image_; }
  bool isOpaque() const override { return !image_.hasAlphaChannel(); }

 private:
  QImage image_;
};

}  // namespace zelvo
