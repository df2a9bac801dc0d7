// Decodes, scales and encodes pictures, and draws QR and bar codes. Pictures come and go as file contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::server {

enum class PictureFormat { Jpeg, Png };

struct Conversion {
  PictureFormat format = PictureFormat::Jpeg;
  /// A side of 0 follows from the other. With both given, the picture fills them and is cropped.
  int width = 0;
  int height = 0;
};

/// No picture that is read or made has a longer side.
inline constexpr int pictureSideLimit = 16'384;

/// Encodes the pixels afresh, so that nothing else of the upload is ever served: no trailing bytes and no
/// place of capture. Nothing when `file` isn't a JPEG or PNG picture, or it or the result is too large.
std::optional<std::string> convertPicture(std::string_view file, const Conversion& conversion);

/// The picture scaled down to `width`, in its own shape. Nothing when it is no wider than that already, or
/// when `convertPicture` wouldn't take it.
std::optional<std::string> narrowPicture(std::string_view file, int width, PictureFormat format);

/// A PNG picture; nothing when the text doesn't fit.
std::optional<std::string> drawQrCode(std::string_view text);
/// A PNG picture of type "code128", "code39", "ean8" or "itf"; nothing when the type can't carry the code.
std::optional<std::string> drawBarCode(std::string_view code, std::string_view type);

}  // namespace zelvo::server
