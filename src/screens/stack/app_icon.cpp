/*
 * Adds the masked picture first and the frame image second, both at the same size, so that the
 * frame lies over the picture's edge.
 */
#include "screens/stack/app_icon.h"

#include "engine/image.h"

namespace zelvo {

AppIcon::AppIcon(Stage& stage, const Filetable& picture, double side, Point center) : Group(stage, center) {
  const Size size{side, side};
  add<Image>({.file = picture.filename, .directory = picture.baseDir, .size = size})
      .setMask(Mask{.picture = "assets/masks/mask-iconSquare.png", .size = size});
  add<Image>({.file = "assets/images/leftPanelAppIcon.png", .size = size});
}

}  // namespace zelvo
