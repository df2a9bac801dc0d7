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

bool save(const QImage& image, const Path& file, const char* format, int quality) {
  QBuffer buffer;
  return image.save(&buffer, format, quality) &&
         writeFile(file, std::string_view(buffer.data().constData(), buffer.data().size()));
}

/// PNG and JPEG, which nearly every picture is, by their first bytes. Telling any other format by its content
/// loads every one of Qt's picture plugins, which on a first picture costs a few milliseconds.
QByteArray commonFormatOf(QIODevice& device) {
  const QByteArray start = device.peek(8);
  if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (start.startsWith("\xff\xd8\xff")) return "jpeg";
  return {};
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const Path& file) {
  QFile device(toQt(file.string()));
  if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&device, commonFormatOf(device));
  if (reader.format().isEmpty()) {
    reader.setDecideFormatFromContent(true);
  } else {
    reader.setAutoDetectImageFormat(false);
  }
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return toBitmap(std::move(image));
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

bool Bitmap::saveJpeg(const Path& file, int quality) const {
  QImage flat(pixels_->image().size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter(&flat).drawImage(0, 0, pixels_->image());
  return save(flat, file, "JPEG", quality);
}

bool Bitmap::savePng(const Path& file) const {
  return save(pixels_->image(), file, "PNG", -1);
}

}  // namespace zelvo
