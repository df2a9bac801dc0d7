// Writes parts and scaled copies of photos as JPEG files of the best quality, from the photo's own pixels.
#pragma once

#include "engine/bitmap.h"

namespace zelvo {

/// `area` is in the photo's pixels. One that reaches beyond the photo keeps its shape and is brought inside.
/// The file is at most 2048 pixels on its longer side.
[[nodiscard]] WriteResult cropImage(const Bitmap& photo, const Path& target, const Rect& area);

/// A copy `width` pixels wide. A picture that is narrower than that is copied as it is. Nothing when the
/// source can't be read as a picture.
[[nodiscard]] std::optional<WriteResult> createNewScaleJpjImage(const Path& source, const Path& target,
                                                                int width);

}  // namespace zelvo
