// Keeps rasterised and tinted artwork within a budget, dropping what was used longest ago.
#pragma once

#include <QImage>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/qt/artwork.h"
#include "engine/qt/blending.h"

namespace zelvo {

class RasterCache {
 public:
  /// About ten full screens of the largest phones. A trip from the home screen into an editor and back shows
  /// a backdrop, a photo, the cards of the picker and a mask that each fill one, and with less room they
  /// pushed one another out, to be rasterised again each time.
  static constexpr std::size_t defaultBudget = 128 << 20;
  /// A drawing taller than this is rasterised a band at a time, when one of its rows is first asked for: a
  /// screen's background mostly lies under other figures.
  static constexpr int leastBandedRows = 512;
  /// Fine enough that a sliver of a background, such as what shows behind a bar that slides in, costs only
  /// a few rows more than it shows.
  static constexpr int bandRows = 64;

  /// Rasters and their coverages together never hold more than `budget` bytes, but for the one raster in
  /// use when that alone is larger.
  explicit RasterCache(std::size_t budget = defaultBudget) : budget_(budget) {}

  struct Raster {
    QImage image;
    /// Holds every pixel that isn't transparent: what a turned raster is blended over is narrowed to it.
    QRect ink;
  };

  /// The rows from `top` to `bottom` (exclusive) are rasterised; others may not be.
  Raster raster(const std::shared_ptr<const Artwork>& artwork, QSize pixels, QRgb tint, int top = 0,
                int bottom = std::numeric_limits<int>::max());
  /// The raster that raster() made last for these, as its coverage when every pixel of it is the tint at some
  /// opacity, as text and tinted art are; null otherwise. It is made at the first asking, since only a
  /// picture that stands at an angle is blended from it, and it counts in the budget as the raster does. It
  /// lasts until the next call of raster() or coverage().
  const Coverage* coverage(const std::shared_ptr<const Artwork>& artwork, QSize pixels, QRgb tint);
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<const Artwork*, int, int, QRgb>;
  struct Entry {
    Key key;
    /// Tells when the address in the key has come to mean another artwork.
    std::weak_ptr<const Artwork> artwork;
    QImage image;
    /// Found once, rather than each time the raster is blended.
    QRect ink;
    /// Of a drawing rasterised in bands, whether each has been done. Empty when all have.
    std::vector<bool> bandsDone;
    /// Made by coverage(), if the raster is of one colour. The rasters of one artwork at one size in other
    /// tints share it, as their pixels have the same alphas; each counts it in the budget.
    std::shared_ptr<const Coverage> coverage;
    bool coverageChecked = false;
  };
  using Entries = std::list<Entry>;

  Entries::iterator drop(Entries::iterator entry);
  /// A coverage made already for the same artwork at the same size, in another tint.
  std::shared_ptr<const Coverage> coverageInAnotherTint(const Entry& entry) const;
  void rasteriseBands(Entry& entry, const Artwork& artwork, int top, int bottom);
  /// Drops what was used longest ago until `bytes` more fit in the budget, sparing the first `spared`
  /// entries.
  void makeRoom(std::size_t bytes, std::size_t spared = 0);

  /// The most recently used first.
  Entries entries_;
  std::map<Key, Entries::iterator> index_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
};

}  // namespace zelvo
