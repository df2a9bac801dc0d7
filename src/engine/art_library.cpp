#include "engine/art_library.h"

#include <QPainter>
#include <QSvgRenderer>

#include "engine/qt/artwork.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

class SvgArtwork final : public Artwork {
 public:
  explicit SvgArtwork(const Path& file) : renderer_(toQt(file.string())) {}

  bool isValid() const { return renderer_.isValid(); }
  Size size() const override { return fromQt(QSizeF(renderer_.defaultSize())); }

  QImage rasterise(QSize pixels) const override {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    rasteriseRows(image, 0, pixels.height());
    return image;
  }

  bool rasterisesInRows() const override { return true; }

  void rasteriseRows(QImage& image, int top, int count) const override {
    // Painted on a device of those rows alone, the drawing's paths are cut to them before they are filled.
    QImage rows(image.scanLine(top), image.width(), count, image.bytesPerLine(),
                QImage::Format_ARGB32_Premultiplied);
    rows.fill(Qt::transparent);
    QPainter painter(&rows);
    painter.translate(0, -top);
    renderer_.render(&painter, image.rect());
  }

 private:
  mutable QSvgRenderer renderer_;
};

}  // namespace

std::shared_ptr<const Artwork> ArtLibrary::find(const std::string& name) {
  auto artwork = load(name);
  if (!artwork) missing.emit(name);
  return artwork;
}

std::shared_ptr<const Artwork> ArtLibrary::load(const std::string& name) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
  auto file = safeJoin(folder_, name);
  if (!file || !filePathExists(file->replace_extension(".svg"))) return nullptr;
  auto artwork = std::make_shared<SvgArtwork>(*file);
  if (!artwork->isValid()) return nullptr;
  return loaded_[name] = std::move(artwork);
}

}  // namespace zelvo
