#include "engine/qt/raster_cache.h"

#include <span>

namespace zelvo {
namespace {

void multiply(QImage& image, QRgb tint) {
  if ((tint & RGB_MASK) == RGB_MASK) return;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    if (pixel == 0) continue;
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                  qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
  }
}

}  // namespace

QImage RasterCache::raster(const std::shared_ptr<const Artwork>& artwork, QSize pixels, QRgb tint) {
  const Key key{artwork.get(), pixels.width(), pixels.height(), tint};
  if (const auto found = index_.find(key); found != index_.end() && !found->second->artwork.expired()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().image;
  }

  QImage image = artwork->rasterise(pixels);
  multiply(image, tint);
  // Without an alpha channel it is copied to the screen rather than blended.
  if (artwork->isOpaque()) image.reinterpretAsFormat(QImage::Format_RGB32);

  makeRoom(image.sizeInBytes());
  entries_.push_front({key, artwork, image});
  index_[key] = entries_.begin();
  bytes_ += image.sizeInBytes();
  return image;
}

void RasterCache::makeRoom(std::size_t bytes) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    entry = entry->artwork.expired() ? drop(entry) : std::next(entry);
  }
  while (!entries_.empty() && bytes_ + bytes > budget) drop(std::prev(entries_.end()));
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
  bytes_ -= entry->image.sizeInBytes();
  index_.erase(entry->key);
  return entries_.erase(entry);
}

}  // namespace zelvo
