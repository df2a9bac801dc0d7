#include "engine/bitmap.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "engine/qt/artwork.h"
#include "engine/qt/conversions.h"

namespace zelvo {
namespace {

Bitmap toBitmap(QImage image) {
  return Bitmap(std::make_shared<PixelArtwork>(std::move(image)));
}

WriteResult save(const QImage& image, const Path& file, const char* format, int quality) {
  QBuffer buffer;
  if (!image.save(&buffer, format, quality)) return WriteResult::Failed;
  return writeFile(file, std::string_view(buffer.data().constData(), buffer.data().size()));
}

/// PNG and JPEG, which nearly every picture is, by their first bytes. Telling any other format by its content
/// loads every one of Qt's picture plugins, which on a first picture costs a few milliseconds.
QByteArray commonFormatOf(QIODevice& device) {
  const QByteArray start = device.peek(8);
  if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (start.startsWith("\xff\xd8\xff")) return "jpeg";
  return {};
}

/// Reads pictures turned upright by their EXIF tags.
void prepare(QImageReader& reader, QIODevice& device) {
  reader.setDevice(&device);
  if (const QByteArray format = commonFormatOf(device); !format.isEmpty()) {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
  } else {
    reader.setDecideFormatFromContent(true);
  }
  reader.setAutoTransform(true);
}

/// The pixels of a picture file that has been read but not yet decoded. Decoding is most of what a picture
/// costs, and a picture that is never drawn needn't pay it.
class EncodedArtwork final : public Artwork {
 public:
  EncodedArtwork(QByteArray bytes, QSize size) : bytes_(std::move(bytes)), size_(size) {}

  Size size() const override { return fromQt(QSizeF(size_)); }
  QImage rasterise(QSize pixels) const override { return decoded().rasterise(pixels); }
  const QImage* original() const override { return &decoded().image(); }
  bool isOpaque() const override { return decoded().isOpaque(); }

 private:
  const PixelArtwork& decoded() const {
    if (!pixels_) {
      QBuffer device(&bytes_);
      device.open(QIODevice::ReadOnly);
      QImageReader reader;
      prepare(reader, device);
      QImage image = reader.read();
      // A picture that breaks off after its header shows nothing, as one that can't be read at all.
      if (image.isNull()) {
        image = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
      }
      pixels_.emplace(std::move(image));
      bytes_.clear();
    }
    return *pixels_;
  }

  mutable QByteArray bytes_;
  QSize size_;
  mutable std::optional<PixelArtwork> pixels_;
};

}  // namespace

std::optional<Bitmap> Bitmap::load(const Path& file) {
  QFile device(toQt(file.string()));
  if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader;
  prepare(reader, device);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return toBitmap(std::move(image));
}

std::shared_ptr<const Artwork> Bitmap::loadForDrawing(const Path& file) {
  QFile device(toQt(file.string()));
  if (!device.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray bytes = device.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader;
  prepare(reader, buffer);
  QSize size = reader.size();
  if (!reader.canRead() || size.isEmpty()) return nullptr;
  if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
  return std::make_shared<EncodedArtwork>(std::move(bytes), size);
}

bool Bitmap::isPicture(std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
  // Markup passes for a drawing, and for a while so does a web page.
  const QByteArray format = QImageReader(&buffer).format();
  return !format.isEmpty() && !format.startsWith("svg");
}

int Bitmap::width() const {
  return pixels_->image().width();
}

int Bitmap::height() const {
  return pixels_->image().height();
}

Color Bitmap::pixel(int x, int y) const {
  const QColor color = pixels_->image().pixelColor(x, y);
  return Color::rgb255(color.red(), color.green(), color.blue(), color.alpha());
}

Bitmap Bitmap::cropped(const Rect& area) const {
  const int left = std::clamp(qRound(area.x), 0, width() - 1);
  const int top = std::clamp(qRound(area.y), 0, height() - 1);
  return toBitmap(pixels_->image().copy(left, top, std::clamp(qRound(area.width), 1, width() - left),
                                        std::clamp(qRound(area.height), 1, height() - top)));
}

Bitmap Bitmap::scaled(int width, int height) const {
  return toBitmap(pixels_->rasterise({std::max(width, 1), std::max(height, 1)}));
}

WriteResult Bitmap::saveJpeg(const Path& file, int quality) const {
  QImage flat(pixels_->image().size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter(&flat).drawImage(0, 0, pixels_->image());
  return save(flat, file, "JPEG", quality);
}

WriteResult Bitmap::savePng(const Path& file) const {
  return save(pixels_->image(), file, "PNG", -1);
}

}  // namespace zelvo
