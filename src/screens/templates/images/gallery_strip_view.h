// The gallery's second layout: one row of thumbnails that scrolls sideways, under a preview of the tapped
// one.
#pragma once

#include <vector>

#include "screens/templates/images/images_view.h"

namespace zelvo {

class ScrollView;

class GalleryStripView final : public ImagesView {
 public:
  GalleryStripView(Frame& frame, Options options);

  void addImage(int position, const std::optional<Filetable>& file) override;
  void removeImage(int position) override;

 private:
  void showRow();
  void showPreview(int position);

  Group& preview_;
  ScrollView& row_;
  std::vector<std::optional<Filetable>> files_;
};

}  // namespace zelvo
