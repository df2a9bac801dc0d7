// What sets the screens of pictures apart: their view, and the sizes in which they keep a picture.
#pragma once

#include <optional>
#include <string_view>

#include "screens/templates/images/images_view.h"

namespace zelvo {

struct ImageKind {
  std::string_view templateId;
  ImagesView& (*addView)(Group& parent, Frame& frame, ImagesViewOptions options);
  int thumbWidth = 600;
  /// The picture is stored as it was taken.
  bool highDefination = false;
  bool zoomable = false;
  std::optional<int> mostImages;
};

/// Throws for a template that isn't one of pictures.
const ImageKind& imageKindOf(std::string_view templateId);

}  // namespace zelvo
