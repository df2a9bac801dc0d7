// Fetches the pictures of a list's rows, and keeps small copies of them. A row is drawn afresh whenever it
// scrolls into view, and there is no time then to decode a photo again.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/folders.h"
#include "base/signal.h"
#include "engine/bitmap.h"

namespace zelvo {

class ImageBackend;
class ImageData;

class RowPictures {
 public:
  explicit RowPictures(ImageBackend& backend) : backend_(backend) {}

  /// At once when the picture is on this device. `done` gets nothing when it can't be had.
  void fetch(const ImageData& image, const Lifetime& lifetime,
             std::function<void(std::optional<Bitmap>)> done);

  /// The upload of a fetched picture has failed, so its row no longer has it.
  Signal<> pictureDropped;

 private:
  std::optional<Bitmap> smallCopy(const Filetable& file);

  ImageBackend& backend_;
  std::map<Path, Bitmap> copies_;
};

}  // namespace zelvo
