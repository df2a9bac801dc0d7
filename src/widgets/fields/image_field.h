// A field that holds a picture. The user takes or chooses a photo, frames it, and keeps the crop with a tap
// on it or outside the panel; the back key drops it. The crop is a temporary file until its owner uploads it.
#pragma once

#include <optional>
#include <string>

#include "document/image_data.h"
#include "widgets/fields/circle_field.h"

namespace zelvo {

class ImageFieldPanel;

struct ImageFieldOptions {
  /// Fetches a picture that isn't on the device.
  ImageBackend& backend;
  FieldOptions field;
  ImageCircleOptions circle;
};

class ImageField : public CircleField {
 public:
  using Options = ImageFieldOptions;

  ImageField(Frame& frame, Options options);

  const std::optional<ImageData>& getImage() const { return value_; }
  /// Shows it as soon as its file is there, and reports nothing.
  void setImage(ImageData image);
  void clear() override;
  bool isEmpty() const override { return !value_; }

 private:
  void openPanel() override;
  ImageFieldPanel& panel();
  void loadImage();
  void answerButton(const std::string& id);
  void pickPhoto(const std::string& buttonId);
  void commit();

  ImageBackend& backend_;
  std::optional<ImageData> value_;
  Weak<ImageFieldPanel> panel_;
  /// The panel is closing only to make way for the camera or the library.
  bool isMakingWay_ = false;
  Scope loading_{lifetime()};
};

}  // namespace zelvo
