/*
 * Gets a row's picture from the backend and hands on a scaled copy, kept by file path so that a
 * later fetch skips the decoding. A missing file and one that can't be loaded both end as an empty
 * result.
 */
#include "screens/templates/lists/row_pictures.h"

#include "document/image_backend.h"
#include "document/image_data.h"

namespace zelvo {
namespace {

/// In pixels, enough for the densest screen.
constexpr int copySide = 224;
constexpr std::size_t mostCopies = 150;

}  // namespace

void RowPictures::fetch(const ImageData& image, const Lifetime& lifetime,
                        std::function<void(std::optional<Bitmap>)> done) {
  image.onUploadFailed(lifetime, [this] { pictureDropped.emit(); });
  image.getSource(backend_, lifetime, {.displaySpinner = false},
                  [this, done = std::move(done)](const std::optional<Filetable>& file) {
                    done(file ? smallCopy(*file) : std::nullopt);
                  });
}

std::optional<Bitmap> RowPictures::smallCopy(const Filetable& file) {
  const auto path = backend_.folders().pathOf(file);
  if (!path) return std::nullopt;
  if (const auto known = copies_.find(*path); known != copies_.end()) return known->second;
  const auto photo = Bitmap::load(*path);
  if (!photo) return std::nullopt;
  // Emptied as a whole before the 151st copy goes in, so the map never outgrows its limit.
  if (copies_.size() == mostCopies) copies_.clear();
  return copies_.emplace(*path, photo->scaled(copySide, copySide)).first->second;
}

}  // namespace zelvo
