// The crop window: a photo that the user drags and zooms under a fixed frame, whose framed part can be
// written to a file. Its origin is its top-left corner, and its own `tapped` hears the taps on the photo.
#pragma once

#include <optional>

#include "base/folders.h"
#include "engine/bitmap.h"
#include "engine/transition.h"
#include "frame/layout.h"

namespace zelvo {

struct Frame;

struct PhotoEditingFrameOptions {
  Size frameSize;
  /// An invisible frame that the photo must cover in place of the visible one.
  std::optional<Size> metaFrame;
  double width = contentWidth;
  /// 1.4 times the frame's unless given.
  std::optional<double> height;
  Backdrop background;
  /// A box around the centre, outside which the photo doesn't show.
  std::optional<Size> mask;
};

class PhotoEditingFrame : public Group {
 public:
  using Options = PhotoEditingFrameOptions;

  PhotoEditingFrame(Frame& frame, const Options& options);

  /// Shows the photo covering the whole area. `output` is the size of the picture that will be made of the
  /// crop, which bounds the zoom.
  void setImage(const Bitmap& photo, Size output);
  /// A file that isn't a picture, or is too large to decode, is reported to the user and changes nothing.
  [[nodiscard]] bool setImage(const Filetable& photo, Size output);
  bool hasImage() const { return photo_.has_value(); }
  void clear();

  Size frameSize() const { return frameSize_; }
  /// `done` is called at once when the size is the same.
  void updateFrame(Size size, Callback done = {});
  void updateFrameNow(Size size);

  /// Writes the part of the photo that lies in the frame, or in a frame of that size, as a JPEG file. The
  /// window is empty afterwards. False when there was no photo or the file couldn't be written, and the user
  /// has then been told why.
  [[nodiscard]] bool capture(const Filetable& target, std::optional<Size> size = {});

  Rect localBounds() const override { return area_; }

 private:
  Group& addPhotoLayer(const Options& options);
  void drawFrame(Size size);

  Frame& frame_;
  Rect area_;
  Size frameSize_;
  Group& photoLayer_;
  Rectangle& veil_;
  Rectangle& outline_;
  Weak<Node> frameRef_;
  std::optional<Bitmap> photo_;
  Weak<Node> body_;
  Transition reshaping_;
};

}  // namespace zelvo
