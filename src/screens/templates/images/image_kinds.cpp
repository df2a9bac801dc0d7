/*
 * Looks up, by template id, the constant row that tells an editor which view to build and how to
 * size its pictures. The rows last as long as the program, so ImagesEditor can keep the reference
 * that imageKindOf returns.
 */
#include "screens/templates/images/image_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "screens/templates/images/gallery_strip_view.h"
#include "screens/templates/images/gallery_view.h"
#include "screens/templates/images/single_image_view.h"
#include "screens/templates/images/slide_view.h"

namespace zelvo {
namespace {

// Gives the view classes one signature, so that a plain function pointer in the table can build
// them.
template <class View>
ImagesView& add(Group& parent, Frame& frame, ImagesViewOptions options) {
  return parent.add<View>(frame, std::move(options));
}

// A field left out keeps ImageKind's default: Image_Single gets thumbnails 600 wide and no limit
// on its pictures.
constexpr ImageKind kinds[] = {
    {.templateId = "Image_Gallery", .addView = add<GalleryView>, .thumbWidth = 160},
    {.templateId = "Image_Slideshow", .addView = add<SlideView>, .highDefination = true, .mostImages = 10},
    {.templateId = "Image_Zoomable",
     .addView = add<SingleImageView>,
     .highDefination = true,
     .zoomable = true},
    {.templateId = "Image_Single", .addView = add<SingleImageView>},
    {.templateId = "Image_Gallery2", .addView = add<GalleryStripView>},
};

}  // namespace

const ImageKind& imageKindOf(std::string_view templateId) {
  const auto kind = std::ranges::find(kinds, templateId, &ImageKind::templateId);
  if (kind == std::end(kinds)) {
    throw std::invalid_argument("no view of pictures for " + std::string(templateId));
  }
  return *kind;
}

}  // namespace zelvo
