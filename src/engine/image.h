// A figure that shows a piece of the app's art, a picture file or a bitmap, stretched over its box.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/folders.h"
#include "engine/bitmap.h"
#include "engine/figure.h"

namespace zelvo {

struct ImageOptions {
  std::string file;
  Directory directory = Directory::Resource;
  /// In place of a file.
  std::optional<Bitmap> bitmap;
  /// In place of the natural size, which for pixels is one unit each.
  std::optional<Size> size;
  Point at;
  Anchor anchor = anchors::center;
  /// Multiplies the picture's colours.
  Color fill = colors::white;
  std::string id;
};

class Image : public Figure {
 public:
  using Options = ImageOptions;

  Image(Stage& stage, const Options& options);

  /// False when the file was missing or no picture; nothing is drawn then.
  bool isLoaded() const { return artwork_ != nullptr; }
  Size naturalSize() const;
  /// Shows another picture in the same box.
  void setFile(const std::string& file, Directory directory = Directory::Resource);

  bool isOpaque() const override;
  void paint(Canvas& canvas) const override;

 private:
  std::shared_ptr<const Artwork> artwork_;
};

}  // namespace zelvo
