// Keeps rasterised and tinted artwork within a budget, dropping what was used longest ago.
#pragma once

#include <QImage>
#include <list>
#include <map>
#include <memory>
#include <tuple>

#include "engine/qt/artwork.h"

namespace zelvo {

class RasterCache {
 public:
  /// About ten full screens of the largest phones. A trip from the home screen into an editor and back shows
  /// a backdrop, a photo, the cards of the picker and a mask that each fill one, and with less room they
  /// pushed one another out, to be rasterised again each time.
  static constexpr std::size_t budget = 128 << 20;

  QImage raster(const std::shared_ptr<const Artwork>& artwork, QSize pixels, QRgb tint);
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<const Artwork*, int, int, QRgb>;
  struct Entry {
    Key key;
    /// Tells when the address in the key has come to mean another artwork.
    std::weak_ptr<const Artwork> artwork;
    QImage image;
  };
  using Entries = std::list<Entry>;

  Entries::iterator drop(Entries::iterator entry);
  void makeRoom(std::size_t bytes);

  /// The most recently used first.
  Entries entries_;
  std::map<Key, Entries::iterator> index_;
  std::size_t bytes_ = 0;
};

}  // namespace zelvo
