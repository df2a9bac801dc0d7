// The round or rounded-square holder of an image or icon field: a hint until it is given something to show.
// Its origin is its centre.
#pragma once

#include <string>

#include "base/color.h"
#include "base/folders.h"
#include "document/image_style.h"
#include "engine/group.h"

namespace zelvo {

class Figure;
class Image;
class Rectangle;
class Text;

struct ImageCircleOptions {
  Color backgroundColor = Color::hex(0x0AAFE4);
  Size size{132, 132};
  Color iconColor = colors::white;
  double iconSize = 74;
  /// Of the frame and the "+".
  Color circleColor = colors::white;
  /// The hint is an icon, not a "+".
  bool iconAsPlus = false;
  /// No background and no frame.
  bool noCircle = false;
  /// The same to look at, but the whole box takes touches.
  bool circleHidden = false;
  ImageStyle imageStyle = ImageStyle::Circle;
};

class ImageCircle : public Group {
 public:
  using Options = ImageCircleOptions;

  explicit ImageCircle(Stage& stage, const Options& options = {});

  /// Each takes the place of the picture or icon before it.
  void setImage(const std::string& filename, Directory directory);
  void setIcon(const std::string& glyph, const std::string& iconFont);
  /// Removes the picture or icon, and shows the hint again.
  void removeImage();

  /// The background and the hint.
  void show() { setBackdropVisible(true); }
  void hide() { setBackdropVisible(false); }
  void setBackgroundColor(Color color);

  /// The picture or icon; null when there is none.
  Figure* image() const { return image_.get(); }
  /// The frame; null when there is none.
  Image* circle() const { return circle_; }
  /// What the mask applies to.
  Group& backgroundGroup() const { return backgroundGroup_; }

 private:
  void setBackdropVisible(bool visible);

  Options options_;
  Group& backgroundGroup_;
  Rectangle* background_ = nullptr;
  Text* hint_ = nullptr;
  Image* circle_ = nullptr;
  Weak<Figure> image_;
};

}  // namespace zelvo
