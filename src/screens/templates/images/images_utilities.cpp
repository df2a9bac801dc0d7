/*
 * Builds the nodes that the picture views place, and sizes pictures by one factor for both sides,
 * so that their proportions stay. newThumbnail joins the two: it loads a picture, then covers the
 * area with it or falls back to a tile.
 */
#include "screens/templates/images/images_utilities.h"

#include <algorithm>
#include <string>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/shapes.h"

namespace zelvo::imagesUtilities {

namespace {

constexpr Color neutralTile = Color::grey255(236);
constexpr Color neutralMotif = Color::grey255(190);
constexpr double motifSide = 72;

}  // namespace

Group& createButton(Group& parent, const AddButtonOptions& options) {
  auto& button = parent.add<Group>();
  button.add<Rectangle>({.size = options.size, .fill = options.fill});
  button.add<Image>({.file = "assets/images/Add_Image.png",
                     .size = Size{options.button, options.button},
                     .id = "add_picture"});
  return button;
}

Image* loadPicture(Group& parent, const std::optional<Filetable>& file) {
  if (!file) return nullptr;
  auto& picture = parent.add<Image>({.file = file->filename, .directory = file->baseDir, .id = "picture"});
  if (picture.isLoaded()) return &picture;
  // The node was added in order to try the file, so it is taken out again and the parent stays as
  // it was.
  picture.remove();
  return nullptr;
}

// The picture gets a group of its own because scaleItWithMask clips the parent of the picture,
// which would otherwise cut its siblings too.
Group& newThumbnail(Group& parent, const std::optional<Filetable>& file, Size area) {
  auto& thumbnail = parent.add<Group>();
  if (Image* picture = loadPicture(thumbnail, file)) {
    scaleItWithMask(*picture, area);
    return thumbnail;
  }
  thumbnail.add<Rectangle>({.size = area, .fill = neutralTile});
  thumbnail.add<Image>({.file = "assets/images/missingImage.png",
                        .size = Size{motifSide, motifSide},
                        .fill = neutralMotif,
                        .id = "missing_picture"});
  return thumbnail;
}

Group& addImage(Group& parent, std::string_view name) {
  auto& slide = parent.add<Group>();
  slide.add<Image>({.file = sampleSlides + std::string(name), .id = "picture"});
  return slide;
}

void scaleItWithMask(Image& picture, Size area) {
  const Size size = picture.size();
  // The larger factor covers both sides: 400 by 200 in an area of 160 by 160 gives 0.4 and 0.8, so
  // the picture becomes 320 by 160 and the clip takes 80 off the left and right.
  picture.setSize(size * std::max(area.width / size.width, area.height / size.height));
  picture.parent()->setClip(Rect::centeredOn(picture.position(), area));
}

void scaleIt(Image& picture, Size area) {
  const Size size = picture.size();
  // The 1.0 keeps a small picture from growing. One of 2000 by 1000 in 1000 by 800 takes 0.5, the
  // least of 1, 0.5 and 0.8.
  picture.setSize(size * std::min({1.0, area.width / size.width, area.height / size.height}));
}

void fitImageInScreen(Image& picture, Size area) {
  const Size size = picture.size();
  // A picture as wide or as high as the area already goes to scaleIt. One of 300 by 200 in 750 by
  // 1000 grows by 2.5 to 750 by 500.
  if (size.width < area.width && size.height < area.height) {
    picture.setSize(size * (area.width / size.width));
  } else {
    scaleIt(picture, area);
  }
}

}  // namespace zelvo::imagesUtilities
