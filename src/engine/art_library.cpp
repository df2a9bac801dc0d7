#include "engine/art_library.h"

#include <QPainter>
#include <QSvgRenderer>
#include <optional>

#include "engine/qt/artwork.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

/// The value of one attribute of a tag, as it stands between its quotes.
std::optional<QByteArrayView> attributeOf(QByteArrayView tag, QByteArrayView name) {
  for (qsizetype at = tag.indexOf(name); at >= 0; at = tag.indexOf(name, at + 1)) {
    const bool wordStarts = at > 0 && QChar::isSpace(uchar(tag[at - 1]));
    const auto value = at + name.size();
    if (!wordStarts || !tag.sliced(value).startsWith("=\"")) continue;
    const auto end = tag.indexOf('"', value + 2);
    if (end < 0) return std::nullopt;
    return tag.sliced(value + 2, end - value - 2);
  }
  return std::nullopt;
}

/// A whole number of pixels above 0, with or without "px".
std::optional<int> wholePixels(QByteArrayView text) {
  if (text.endsWith("px")) text.chop(2);
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value > 0 ? std::optional(value) : std::nullopt;
}

std::optional<QSize> sizeOf(std::optional<QByteArrayView> width, std::optional<QByteArrayView> height) {
  const auto w = width ? wholePixels(*width) : std::nullopt;
  const auto h = height ? wholePixels(*height) : std::nullopt;
  if (!w || !h) return std::nullopt;
  return QSize(*w, *h);
}

/// The width and height of a view box "x y width height".
std::optional<QSize> viewBoxSize(QByteArrayView box) {
  const auto numbers = box.toByteArray().simplified().split(' ');
  if (numbers.size() != 4) return std::nullopt;
  return sizeOf(QByteArrayView(numbers[2]), QByteArrayView(numbers[3]));
}

/// The size that a drawing's own header gives, when it gives it plainly: whole numbers of pixels as its width
/// and height, or as its view box when it has neither. That is what the renderer would take as its size.
std::optional<QSize> statedSize(const QByteArray& bytes) {
  const auto open = bytes.indexOf("<svg");
  if (open < 0) return std::nullopt;
  const auto close = bytes.indexOf('>', open);
  if (close < 0) return std::nullopt;
  const auto tag = QByteArrayView(bytes).sliced(open, close - open);
  const auto width = attributeOf(tag, "width");
  const auto height = attributeOf(tag, "height");
  if (width || height) return sizeOf(width, height);
  const auto box = attributeOf(tag, "viewBox");
  return box ? viewBoxSize(*box) : std::nullopt;
}

/// A drawing is read when it is asked for and parsed when it is first drawn: a screen's figures name more art
/// than its first frame shows. One whose header doesn't plainly give its size is parsed at once, for that.
class SvgArtwork final : public Artwork {
 public:
  explicit SvgArtwork(QByteArray bytes) : bytes_(std::move(bytes)), size_(statedSize(bytes_)) {
    if (!size_) size_ = renderer().defaultSize();
  }

  bool isValid() const { return renderer_ ? renderer_->isValid() : true; }
  Size size() const override { return fromQt(QSizeF(*size_)); }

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
    renderer().render(&painter, image.rect());
  }

 private:
  QSvgRenderer& renderer() const {
    if (!renderer_) {
      // A drawing that doesn't parse draws nothing, as an empty one would.
      renderer_.emplace(bytes_);
      bytes_.clear();
    }
    return *renderer_;
  }

  mutable QByteArray bytes_;
  std::optional<QSize> size_;
  mutable std::optional<QSvgRenderer> renderer_;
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
  if (!file) return nullptr;
  auto bytes = readFile(file->replace_extension(".svg"));
  if (!bytes) return nullptr;
  auto artwork = std::make_shared<SvgArtwork>(QByteArray::fromStdString(*bytes));
  if (!artwork->isValid()) return nullptr;
  return loaded_[name] = std::move(artwork);
}

}  // namespace zelvo
