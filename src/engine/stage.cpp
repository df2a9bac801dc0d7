/*
 * Owns what the nodes share, converts between the device's pixels and content units, and gathers
 * what must be painted again. The unit's size follows from the content size and the screen, and
 * the screen and safe areas are derived from it on each call.
 */
#include "engine/stage.h"

#include <algorithm>

#include "engine/art_library.h"
#include "engine/native_text.h"
#include "engine/platform.h"
#include "engine/qt/artwork.h"
#include "engine/qt/paint_pass.h"
#include "engine/qt/raster_cache.h"
#include "engine/touch_router.h"
#include "engine/typesetter.h"

namespace zelvo {

// Until `setContentSize` is called, the content is the screen in pixels, so a unit is one pixel.
Stage::Stage(Loop& loop, Platform& platform, Folders folders)
    : Group(*this),
      loop_(loop),
      platform_(platform),
      folders_(std::move(folders)),
      typesetter_(std::make_unique<Typesetter>()),
      art_(std::make_unique<ArtLibrary>(folders_.resource)),
      rasters_(std::make_unique<RasterCache>()),
      touches_(std::make_unique<TouchRouter>(*this)),
      contentSize_(platform.info().screenPixels) {}

Stage::~Stage() {
  // The nodes must go while the members that they use are still here.
  loop_.dispatch([this] { removeChildren(); });
}

void Stage::setContentSize(Size size) {
  contentSize_ = size;
  invalidate();
}

double Stage::devicePixelsPerUnit() const {
  const Size pixels = platform_.info().screenPixels;
  // The smaller ratio lets the whole content fit. For 320 by 480 units on 1536 by 2048 pixels it
  // is min(4.8, 4.27), and the screen is then 360 by 480 units.
  return std::min(pixels.width / contentSize_.width, pixels.height / contentSize_.height);
}

Rect Stage::screenArea() const {
  const Size size = platform_.info().screenPixels * (1 / devicePixelsPerUnit());
  // Rounding must not leave a sliver beside content that fills the screen.
  const double margin = size.width - contentSize_.width < 1e-6 ? 0 : (size.width - contentSize_.width) / 2;
  // In that example the margin is 20, which gives {-20, 0, 360, 480}. Spare height all goes below
  // the content, as y stays 0.
  return {-margin, 0, contentSize_.width + 2 * margin, size.height};
}

Rect Stage::safeArea() const {
  const double top = platform_.info().safeInsetTop / devicePixelsPerUnit();
  const double bottom = platform_.info().safeInsetBottom / devicePixelsPerUnit();
  const Rect screen = screenArea();
  return {screen.x, top, screen.width, screen.height - top - bottom};
}

void Stage::setBackground(Color color) {
  background_ = color;
  expose(screenArea());
}

Bitmap Stage::capture(const Rect& area) const {
  return Bitmap(
      std::make_shared<PixelArtwork>(PaintPass::snapshot(*this, area, density_, background_, *rasters_)));
}

Bitmap Stage::capture(const Node& node, const Rect& area, double pixelsPerUnit) const {
  return Bitmap(std::make_shared<PixelArtwork>(
      PaintPass::snapshot(node, area, pixelsPerUnit, colors::transparent, *rasters_)));
}

NativeText* Stage::keyboardFocus() const {
  return keyboardFocus_.get();
}

void Stage::dismissKeyboard() {
  // The focus is cleared first, so code that runs while editing ends finds no focused control and
  // can't end it twice.
  if (NativeText* focused = std::exchange(keyboardFocus_, {}).get()) focused->endEditing();
}

std::size_t Stage::cachedBytes() const {
  return rasters_->bytes();
}

void Stage::expose(const Rect& area) {
  // Areas add up to a single rectangle that covers them all.
  exposed_ = exposed_.united(area);
  needsPaint_ = true;
}

}  // namespace zelvo
