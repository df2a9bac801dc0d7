// The pictures of a slide show, one at a time and swiped sideways, with the add slide at the end and a dot
// for each slide.
#pragma once

#include <vector>

#include "screens/templates/images/images_view.h"

namespace zelvo {

class SlideView final : public ImagesView {
 public:
  SlideView(Frame& frame, Options options);

  void addImage(int position, const std::optional<Filetable>& file) override;
  void removeImage(int position) override;

  int current() const { return current_; }
  void jumpToImage(int position);
  /// Stops the swipes for good.
  void cleanUp() { swipes_.end(); }

 private:
  int count() const { return static_cast<int>(slides_.size()); }
  double restingX() const;
  void handle(const TouchEvent& touch);
  void arrange();
  void showDots();

  Size slideSize_;
  Group& strip_;
  Group& dots_;
  /// The last is the add slide.
  std::vector<Group*> slides_;
  int current_ = 1;
  std::optional<int> finger_;
  Scope swipes_{lifetime()};
};

}  // namespace zelvo
