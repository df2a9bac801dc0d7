#include "server/imaging.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <memory>

#include <zint.h>

namespace zelvo::server {
namespace {

constexpr long long pixelLimit = 32'000'000;
constexpr int jpegQuality = 90;

constexpr std::size_t codeLengthLimit = 4000;
constexpr std::size_t ean8Length = 8;
constexpr std::size_t itfLength = 14;
constexpr float qrScale = 8;
constexpr float barScale = 3;
constexpr int barMargin = 4;

bool withinLimits(QSize size) {
  return !size.isEmpty() && std::max(size.width(), size.height()) <= pictureSideLimit &&
         1LL * size.width() * size.height() <= pixelLimit;
}

/// The file's pixels, or with `size` only the size that its header gives, as the picture is shown. Nothing
/// unless the header promises a picture within the limits, judged before any memory is spent on it.
QImage decode(std::string_view file, QSize* size = nullptr) {
  const bool png = file.starts_with("\x89PNG");
  if (!png && !file.starts_with("\xFF\xD8")) return {};
  QByteArray bytes = QByteArray::fromRawData(file.data(), std::ssize(file));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, png ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  if (!withinLimits(reader.size())) return {};
  if (size) {
    // A turned photo is as wide as it is shown.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    *size = turned ? reader.size().transposed() : reader.size();
    return {};
  }
  return reader.read();
}

QImage resized(const QImage& picture, int width, int height) {
  if (width == 0 && height == 0) return picture;
  const double aspect = 1.0 * picture.width() / picture.height();
  const QSize size(width ? width : std::max(1, qRound(height * aspect)),
                   height ? height : std::max(1, qRound(width / aspect)));
  if (!withinLimits(size)) return {};

  QRect kept = picture.rect();
  if (width && height) {
    kept.setSize(size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    kept.moveCenter(picture.rect().center());
  }
  return picture.copy(kept).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<std::string> encode(const QImage& picture, PictureFormat format) {
  if (picture.isNull()) return std::nullopt;
  // Drawing onto a new image leaves the texts of the old one behind, and gives a JPEG a white ground.
  const bool png = format == PictureFormat::Png;
  const bool translucent = png && picture.hasAlphaChannel();
  QImage plain(picture.size(), translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  plain.fill(translucent ? Qt::transparent : Qt::white);
  QPainter(&plain).drawImage(0, 0, picture);

  QBuffer buffer;
  if (!plain.save(&buffer, png ? "png" : "jpeg", png ? -1 : jpegQuality)) return std::nullopt;
  return buffer.data().toStdString();
}

std::optional<int> symbologyFor(std::string_view code, std::string_view type) {
  if (type == "code128") return BARCODE_CODE128;
  if (type == "code39") return BARCODE_CODE39;
  if (code.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // A shorter code is padded and gains its check digit; one of full length brings its own.
  if (type == "ean8" && code.size() <= ean8Length) {
    return code.size() == ean8Length ? BARCODE_EANX_CHK : BARCODE_EANX;
  }
  if (type == "itf" && code.size() <= itfLength) {
    return code.size() == itfLength ? BARCODE_C25INTER : BARCODE_ITF14;
  }
  return std::nullopt;
}

std::optional<std::string> drawCode(std::string_view text, int symbology) {
  if (text.empty() || text.size() > codeLengthLimit) return std::nullopt;
  const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
  symbol->symbology = symbology;
  symbol->input_mode = UNICODE_MODE;
  symbol->output_options |= BARCODE_QUIET_ZONES;
  symbol->scale = symbology == BARCODE_QRCODE ? qrScale : barScale;
  if (symbology != BARCODE_QRCODE) symbol->whitespace_height = barMargin;

  const std::string terminated(text);
  const auto* bytes = reinterpret_cast<const unsigned char*>(terminated.c_str());
  if (ZBarcode_Encode_and_Buffer(symbol.get(), bytes, static_cast<int>(text.size()), 0) >= ZINT_ERROR) {
    return std::nullopt;
  }
  const QImage picture(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, 3 * symbol->bitmap_width,
                       QImage::Format_RGB888);
  return encode(picture, PictureFormat::Png);
}

}  // namespace

std::optional<std::string> convertPicture(std::string_view file, const Conversion& conversion) {
  const QImage picture = decode(file);
  if (picture.isNull()) return std::nullopt;
  return encode(resized(picture, conversion.width, conversion.height), conversion.format);
}

std::optional<std::string> narrowPicture(std::string_view file, int width, PictureFormat format) {
  QSize size;
  decode(file, &size);
  if (size.isEmpty() || size.width() <= width) return std::nullopt;
  return convertPicture(file, {format, width, 0});
}

std::optional<std::string> drawQrCode(std::string_view text) {
  return drawCode(text, BARCODE_QRCODE);
}

std::optional<std::string> drawBarCode(std::string_view code, std::string_view type) {
  const auto symbology = symbologyFor(code, type);
  if (!symbology || code.empty()) return std::nullopt;
  // zint would take up to five digits for the add-on of another code, which doesn't scan alone.
  const std::size_t padding = symbology == BARCODE_EANX ? ean8Length - 1 - code.size() : 0;
  return drawCode(std::string(padding, '0').append(code), *symbology);
}

}  // namespace zelvo::server
