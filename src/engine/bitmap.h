// A picture made of pixels: a photo, or a capture of the screen. Copies share the pixels, which never change.
#pragma once

#include <memory>
#include <optional>

#include "base/color.h"
#include "base/files.h"
#include "engine/geometry.h"

namespace zelvo {

class Artwork;
class PixelArtwork;

class Bitmap {
 public:
  explicit Bitmap(std::shared_ptr<const PixelArtwork> pixels) : pixels_(std::move(pixels)) {}

  /// The picture in a file, turned upright by its EXIF tag. Nothing when the file isn't a picture or is
  /// too large to decode.
  static std::optional<Bitmap> load(const Path& file);
  /// The same picture, read now and decoded when it is first drawn: a screen can be built with more pictures
  /// than its first frame shows. Null when the file can't be read or doesn't begin as a picture.
  static std::shared_ptr<const Artwork> loadForDrawing(const Path& file);
  /// Whether these bytes begin as a picture's do.
  static bool isPicture(std::string_view bytes);

  int width() const;
  int height() const;
  Color pixel(int x, int y) const;

  /// `area` is in pixels, and is kept inside the picture.
  Bitmap cropped(const Rect& area) const;
  Bitmap scaled(int width, int height) const;

  /// Transparent parts turn white. `quality` runs to 100.
  [[nodiscard]] WriteResult saveJpeg(const Path& file, int quality = 100) const;
  [[nodiscard]] WriteResult savePng(const Path& file) const;

  const std::shared_ptr<const PixelArtwork>& artwork() const { return pixels_; }

 private:
  std::shared_ptr<const PixelArtwork> pixels_;
};

}  // namespace zelvo
