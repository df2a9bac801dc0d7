/*
 * Builds the holder in layers: a group with the background, the hint and the current picture or
 * icon, and over it the frame. The mask applies to that group alone, so it clips a picture but not
 * the frame. At most one picture or icon is held, through a weak reference.
 */
#include "frame/image_circle.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/fonts.h"

namespace zelvo {
namespace {

constexpr const char* hintGlyph = "\uE823";
constexpr double plusSize = 54;

}  // namespace

ImageCircle::ImageCircle(Stage& stage, const Options& options)
    : Group(stage), options_(options), backgroundGroup_(add<Group>()) {
  if (!options.noCircle) {
    background_ = &backgroundGroup_.add<Rectangle>({.size = options.size, .fill = options.backgroundColor});
    if (options.circleHidden) {
      // Transparent, but it must still take touches, so that is asked for expressly. This variant
      // has neither mask nor frame.
      background_->setAlpha(0);
      background_->setTouchable(true);
    } else {
      const std::string name =
          options.imageStyle == ImageStyle::Circle ? "image-type-circle.png" : "image-type-square.png";
      backgroundGroup_.setMask(Mask{.picture = "assets/masks/mask-" + name, .size = options.size});
      circle_ =
          &add<Image>({.file = "assets/images/" + name, .size = options.size, .fill = options.circleColor});
    }
  }
  hint_ = &backgroundGroup_.add<Text>(
      options.iconAsPlus
          ? TextOptions{.text = hintGlyph, .font = FONT6, .size = options.iconSize, .fill = options.iconColor}
          : TextOptions{.text = "+", .font = FONT1, .size = plusSize, .fill = options.circleColor});
}

void ImageCircle::setImage(const std::string& filename, Directory directory) {
  // The hint stays opaque under a picture, which is added in front of it; `setIcon` hides it
  // instead.
  removeImage();
  image_ = backgroundGroup_.add<Image>({.file = filename, .directory = directory, .size = options_.size});
}

void ImageCircle::setIcon(const std::string& glyph, const std::string& iconFont) {
  removeImage();
  image_ = backgroundGroup_.add<Text>(
      {.text = glyph, .font = iconFont, .size = options_.iconSize, .fill = options_.iconColor});
  hint_->setAlpha(0);
}

void ImageCircle::removeImage() {
  // The weak reference empties itself once the node is gone.
  if (image_) image_->remove();
  hint_->setAlpha(1);
}

void ImageCircle::setBackgroundColor(Color color) {
  if (background_) background_->setFill(color);
}

// This switches visibility, whereas an icon sets the hint's alpha, so showing the backdrop doesn't
// bring the hint out behind an icon.
void ImageCircle::setBackdropVisible(bool visible) {
  if (background_) background_->setVisible(visible);
  hint_->setVisible(visible);
}

}  // namespace zelvo
