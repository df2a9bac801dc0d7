// The pictures of a gallery as a scrolling grid. A long press sets them shaking, and they can then be dragged
// into another order.
#pragma once

#include <vector>

#include "screens/templates/images/images_view.h"

namespace zelvo {

class GalleryThumbnail;
class ScrollView;

class GalleryView final : public ImagesView {
 public:
  GalleryView(Frame& frame, Options options);

  void addImage(int position, const std::optional<Filetable>& file) override;
  void removeImage(int position) override;

  bool isShaking() const { return shaking_; }
  void stopShaking();

 private:
  /// The one finger that is on a thumbnail.
  struct Press {
    Weak<GalleryThumbnail> thumbnail;
    int finger = 0;
    /// From the finger to the thumbnail's centre.
    Point grip;
    bool startedShaking = false;
  };

  int count() const { return static_cast<int>(thumbnails_.size()); }
  int positionOf(const GalleryThumbnail& thumbnail) const;
  void placeAddButton();

  void handle(GalleryThumbnail& thumbnail, const TouchEvent& touch);
  void press(GalleryThumbnail& thumbnail, const TouchEvent& touch);
  void drag(GalleryThumbnail& thumbnail, Point to);
  void release(GalleryThumbnail& thumbnail, const TouchEvent& touch);
  void endPress();
  void startShaking();

  ScrollView& grid_;
  Group& addButton_;
  std::vector<GalleryThumbnail*> thumbnails_;
  Press press_;
  bool shaking_ = false;
  Scope longPressTimer_{lifetime()};
  Scope stopTimer_{lifetime()};
};

}  // namespace zelvo
