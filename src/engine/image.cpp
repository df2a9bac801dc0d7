/*
 * Picks artwork from a bitmap, the app's art or a file, and paints it stretched over the box.
 * Without artwork, the figure paints nothing.
 */
#include "engine/image.h"

#include "engine/art_library.h"
#include "engine/qt/artwork.h"
#include "engine/qt/canvas.h"
#include "engine/stage.h"

namespace zelvo {

Image::Image(Stage& stage, const Options& options) : Figure(stage, {}, options) {
  if (options.bitmap) {
    artwork_ = options.bitmap->artwork();
  } else {
    setFile(options.file, options.directory);
  }
  // Must follow the choice of artwork, which gives the natural size. A later setFile() leaves the
  // box alone.
  Figure::setSize(options.size.value_or(naturalSize()));
}

Size Image::naturalSize() const {
  return artwork_ ? artwork_->size() : Size();
}

void Image::setFile(const std::string& file, Directory directory) {
  if (directory == Directory::Resource) return change(artwork_, stage().art().find(file));
  const auto path = stage().folders().pathOf(file, directory);
  change<std::shared_ptr<const Artwork>>(artwork_, path ? Bitmap::loadForDrawing(*path) : nullptr);
}

bool Image::isOpaque() const {
  // The fill multiplies the picture, so an alpha of 0.5 makes even an opaque one see-through.
  return artwork_ && fill().alpha >= 1 && artwork_->isOpaque();
}

void Image::paint(Canvas& canvas) const {
  if (artwork_) canvas.drawArtwork(artwork_, localBounds(), fill());
}

}  // namespace zelvo
