// What the views of pictures share: the add position, and the ways to size a picture for its place.
#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "base/folders.h"
#include "engine/geometry.h"

namespace zelvo {

class Group;
class Image;

namespace imagesUtilities {

/// Of an add position that fills the place of a single picture.
inline constexpr Color emptyAreaColor = Color::grey255(224);

struct AddButtonOptions {
  Size size{500, 500};
  /// The side of the picture in its centre.
  double button = 128;
  Color fill = Color::grey255(203);
};

/// The add position, centred on the parent's origin.
Group& createButton(Group& parent, const AddButtonOptions& options);

/// Null, with nothing added, when the file is missing or can't be read.
Image* loadPicture(Group& parent, const std::optional<Filetable>& file);
/// The picture covering `area`, centred on the parent's origin. A neutral tile stands in for one that is
/// missing or can't be read.
Group& newThumbnail(Group& parent, const std::optional<Filetable>& file, Size area);

/// The folder of the sample slides, "slide1.jpg" to "slide3.jpg", with which a view can be tried out.
inline constexpr const char* sampleSlides = "assets/slideTest/";
/// A group centred on the parent's origin, holding the sample slide of that name at its natural size.
Group& addImage(Group& parent, std::string_view name);

/// Makes the picture cover `area`, and clips the group that holds it to that.
void scaleItWithMask(Image& picture, Size area);
/// Shrinks the picture until it fits; a smaller one is left alone.
void scaleIt(Image& picture, Size area);
/// The same, but a picture that is smaller both ways grows to the area's width.
void fitImageInScreen(Image& picture, Size area);

}  // namespace imagesUtilities

}  // namespace zelvo
