// One picture over the whole area, which is an add position while there is none. It always reports
// position 1.
#pragma once

#include "screens/templates/images/images_view.h"

namespace zelvo {

class SingleImageView final : public ImagesView {
 public:
  SingleImageView(Frame& frame, Options options);

  void addImage(int position, const std::optional<Filetable>& file) override;
  void removeImage(int position) override;

 private:
  /// Empties the area for what it shows next.
  Group& newPage(bool hasImage);
  Size area() const;

  Frame& frame_;
};

}  // namespace zelvo
