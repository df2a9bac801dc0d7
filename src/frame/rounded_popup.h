// Content that grows out of the centre of the screen and shrinks back, blocking touches while it shows.
#pragma once

#include "engine/group.h"

namespace zelvo {

class RoundedPopup : public Group {
 public:
  /// It starts hidden.
  explicit RoundedPopup(Stage& stage);

  /// What pops goes in here, about the origin.
  Group& content() const { return content_; }

  void show(Callback done = {});
  void hide(Callback done = {});
  /// Shows it for a moment, and then removes it.
  void showAndHide();

  /// Whether it removes itself once it has hidden.
  bool removeOnComplete = false;

 private:
  Group& content_;
};

}  // namespace zelvo
