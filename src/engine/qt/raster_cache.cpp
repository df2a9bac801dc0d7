#include "engine/qt/raster_cache.h"

#include <algorithm>
#include <array>

#include "engine/qt/blending.h"

namespace zelvo {
namespace {

/// What multiplyRows() makes of a white pixel of this alpha.
QRgb tinted(int alpha, QRgb tint) {
  return qRgba(alpha * qRed(tint) / 255, alpha * qGreen(tint) / 255, alpha * qBlue(tint) / 255, alpha);
}

/// The coverage of a premultiplied image, if every pixel is the tint at its alpha: `shared` if its alphas are
/// the image's, or else one made of them.
std::shared_ptr<const Coverage> coverageOf(const QImage& image, QRgb tint,
                                           std::shared_ptr<const Coverage> shared) {
  std::array<QRgb, 256> shades;
  for (int alpha = 0; alpha < 256; ++alpha) shades[alpha] = tinted(alpha, tint);
  if (shared && shared->alpha.size() != image.size()) shared.reset();
  QImage coverage(image.size(), QImage::Format_Alpha8);
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const uchar* known = shared ? shared->alpha.constScanLine(y) : nullptr;
    uchar* alphas = coverage.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(pixels[x]);
      if (pixels[x] != shades[alpha]) return nullptr;
      alphas[x] = static_cast<uchar>(alpha);
      if (known && known[x] != alpha) {
        known = nullptr;
        shared.reset();
      }
    }
  }
  if (shared) return shared;
  return std::make_shared<const Coverage>(Coverage::of(std::move(coverage)));
}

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

  const bool inBands = artwork->rasterisesInRows() && pixels.height() > leastBandedRows;
  QImage image =
      inBands ? QImage(pixels, QImage::Format_ARGB32_Premultiplied) : artwork->rasteriseTinted(pixels, tint);
  // Without an alpha channel it is copied to the screen rather than blended. A drawing in bands is yet to be
  // rasterised, so its outline tells; any other raster is there to be looked at, which costs less than
  // rasterising an outline.
  const bool opaque = inBands ? artwork->isOpaque() : isOpaque(image);
  if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);

  // Of a drawing not yet rasterised, or one without an alpha channel, all may be ink.
  const QRect ink = inBands || opaque ? image.rect() : inkOf(image);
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

const Coverage* RasterCache::coverage(const std::shared_ptr<const Artwork>& artwork, QSize pixels,
                                      QRgb tint) {
  const auto found = index_.find({artwork.get(), pixels.width(), pixels.height(), tint});
  if (found == index_.end() || found->second->artwork.expired()) return nullptr;
  // It is in use, so room for its coverage is made from the others.
  entries_.splice(entries_.begin(), entries_, found->second);
  Entry& entry = entries_.front();
  // A drawing in bands is large and mostly upright, and an opaque one has nothing to weigh.
  if (!entry.coverageChecked && entry.bandsDone.empty() && entry.image.format() != QImage::Format_RGB32) {
    entry.coverage = coverageOf(entry.image, tint, coverageInAnotherTint(entry));
    if (entry.coverage) {
      const auto size = static_cast<std::size_t>(entry.coverage->sizeInBytes());
      makeRoom(size, 1);
      bytes_ += size;
    }
  }
  entry.coverageChecked = true;
  return entry.coverage.get();
}

std::shared_ptr<const Coverage> RasterCache::coverageInAnotherTint(const Entry& entry) const {
  const auto& [artwork, width, height, tint] = entry.key;
  for (auto other = index_.lower_bound({artwork, width, height, 0}); other != index_.end(); ++other) {
    const auto& [otherArtwork, otherWidth, otherHeight, otherTint] = other->first;
    if (otherArtwork != artwork || otherWidth != width || otherHeight != height) break;
    if (const Entry& found = *other->second; found.coverage && !found.artwork.expired())
      return found.coverage;
  }
  return nullptr;
}

void RasterCache::rasteriseBands(Entry& entry, const Artwork& artwork, int top, int bottom) {
  if (entry.bandsDone.empty()) return;
  const int height = entry.image.height();
  const int first = std::clamp(top, 0, height) / bandRows;
  const int last = bandCount(std::clamp(bottom, 0, height));
  // Each call draws the whole drawing, cut to its rows, so neighbouring bands are done in one.
  for (int band = first; band < last;) {
    if (entry.bandsDone[band]) {
      ++band;
      continue;
    }
    const int start = band;
    while (band < last && !entry.bandsDone[band]) entry.bandsDone[band++] = true;
    const int row = start * bandRows;
    const int count = std::min(band * bandRows, height) - row;
    artwork.rasteriseRows(entry.image, row, count);
    multiplyRows(entry.image, std::get<QRgb>(entry.key), row, count);
  }
  if (std::ranges::all_of(entry.bandsDone, std::identity())) entry.bandsDone.clear();
}

void RasterCache::makeRoom(std::size_t bytes, std::size_t spared) {
  for (auto entry =
           std::next(entries_.begin(), static_cast<std::ptrdiff_t>(std::min(spared, entries_.size())));
       entry != entries_.end();) {
    entry = entry->artwork.expired() ? drop(entry) : std::next(entry);
  }
  while (entries_.size() > spared && bytes_ + bytes > budget_) drop(std::prev(entries_.end()));
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
  bytes_ -= entry->image.sizeInBytes() + (entry->coverage ? entry->coverage->sizeInBytes() : 0);
  index_.erase(entry->key);
  return entries_.erase(entry);
}

}  // namespace zelvo
