/*
 * Shows the files as a row of cells that ends in an add button, with one of them enlarged above.
 * The list of files is the source of both: a change goes into it first, then the row is built anew
 * and the preview follows. Positions count from 1, and the one after the last file stands for the
 * add button.
 */
#include "screens/templates/images/gallery_strip_view.h"

#include "document/positions.h"
#include "engine/scroll_view.h"
#include "frame/metrics.h"
#include "screens/templates/images/images_utilities.h"

namespace zelvo {
namespace {

// Centred at 430 / 2 = 215, the preview reaches from 7 to 423 and stays clear of the row at 430.
constexpr Size previewSize{600, 416};
constexpr double previewPlus = 200;
constexpr double rowTop = 430;
constexpr double pitch = 128;
constexpr Size thumbnailSize{124, 124};
constexpr imagesUtilities::AddButtonOptions addButton{.size = {124, 80}, .button = 60};

}  // namespace

GalleryStripView::GalleryStripView(Frame& frame, Options options)
    : ImagesView(frame, std::move(options)),
      preview_(add<Group>(Point{Metrics::w, rowTop / 2})),
      row_(add<ScrollView>({.frame = {0, rowTop, Metrics::W, pitch}, .axis = Axis::Horizontal})) {
  showRow();
  showPreview(1);
}

void GalleryStripView::addImage(int position, const std::optional<Filetable>& file) {
  // A position past the end appends a single place, so it may be at most one beyond the last; at()
  // throws for a higher one.
  if (position > std::ssize(files_)) files_.emplace_back();
  files_.at(position - 1) = file;
  showRow();
  showPreview(position);
}

void GalleryStripView::removeImage(int position) {
  positions::take(files_, position);
  showRow();
  // The position now belongs to the next picture, or to the add button if the last one went.
  showPreview(position);
}

void GalleryStripView::showRow() {
  Group& content = row_.content();
  content.removeChildren();
  for (int position = 1; position <= std::ssize(files_) + 1; ++position) {
    const bool hasImage = positions::exists(files_, position);
    Group& cell = hasImage ? imagesUtilities::newThumbnail(content, files_[position - 1], thumbnailSize)
                           : imagesUtilities::createButton(content, addButton);
    // Centres lie at 64, 192, 320 and so on. The position can be captured by value because each
    // change rebuilds the cells.
    cell.setPosition({(position - 0.5) * pitch, pitch / 2});
    cell.tapped.connect(cell, [this, position](const TapEvent&) {
      showPreview(position);
      return false;
    });
    reportTaps(
        cell, [position] { return position; }, hasImage);
  }
}

void GalleryStripView::showPreview(int position) {
  preview_.removeChildren();
  fadeIn(positions::exists(files_, position)
             ? imagesUtilities::newThumbnail(preview_, files_[position - 1], previewSize)
             : imagesUtilities::createButton(preview_, {.size = previewSize, .button = previewPlus}));
}

}  // namespace zelvo
