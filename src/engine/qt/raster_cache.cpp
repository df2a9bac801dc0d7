#include "engine/qt/raster_cache.h"

#include <algorithm>

#include "engine/qt/blending.h"

namespace zelvo {
namespace {

int bandCount(int rows) {
  return (rows + RasterCache::bandRows - 1) / RasterCache::bandRows;
}

}  // namespace

RasterCache::Raster RasterCache::raster(const std::shared_ptr<const Artwork>& artwork, QSize pixels,
                                        QRgb tint, int top, int bottom) {
  const Key key{artwork.get(), pixels.width(), pixels.height(), tint};
  if (const auto found = index_.find(key); found != index_.end() && !found->second->artwork.expired()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    rasteriseBands(entries_.front(), *artwork, top, bottom);
    return {entries_.front().image, entries_.front().ink};
  }

  const bool inBands = artwork->rasterisesInRows() && bandCount(pixels.height()) > 2;
  QImage image =
      inBands ? QImage(pixels, QImage::Format_ARGB32_Premultiplied) : artwork->rasteriseTinted(pixels, tint);
  // Without an alpha channel it is copied to the screen rather than blended.
  if (artwork->isOpaque()) image.reinterpretAsFormat(QImage::Format_RGB32);

  // Of a drawing not yet rasterised, or one without an alpha channel, all may be ink.
  const QRect ink = inBands || artwork->isOpaque() ? image.rect() : inkOf(image);
  makeRoom(image.sizeInBytes());
  entries_.push_front({key, artwork, std::move(image), ink});
  index_[key] = entries_.begin();
  Entry& entry = entries_.front();
  bytes_ += entry.image.sizeInBytes();
  if (inBands) {
    entry.bandsDone.resize(bandCount(pixels.height()));
    rasteriseBands(entry, *artwork, top, bottom);
  }
  return {entry.image, entry.ink};
}

void RasterCache::rasteriseBands(Entry& entry, const Artwork& artwork, int top, int bottom) {
  if (entry.bandsDone.empty()) return;
  const int height = entry.image.height();
  const int first = std::clamp(top, 0, height) / bandRows;
  const int last = bandCount(std::clamp(bottom, 0, height));
  for (int band = first; band < last; ++band) {
    if (entry.bandsDone[band]) continue;
    const int row = band * bandRows;
    const int count = std::min(bandRows, height - row);
    artwork.rasteriseRows(entry.image, row, count);
    multiplyRows(entry.image, std::get<QRgb>(entry.key), row, count);
    entry.bandsDone[band] = true;
  }
  if (std::ranges::all_of(entry.bandsDone, std::identity())) entry.bandsDone.clear();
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
