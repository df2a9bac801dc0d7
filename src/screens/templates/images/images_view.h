// The base of the views in which the pictures of a screen are edited. A view shows what its editor gives it
// and reports positions, which count from 1; the add position is the one after the last picture.
#pragma once

#include <functional>
#include <optional>

#include "base/color.h"
#include "base/folders.h"
#include "engine/group.h"

namespace zelvo {

struct Frame;

struct ImagesViewOptions {
  double height = 0;
  Color appColor;
  /// The single view's picture can be panned and pinched.
  bool zoomable = false;
  std::function<void(int position, bool hasImage)> onAddButtonRelease;
  std::function<void(int oldIndex, int newIndex)> updateImagePosition;
};

class ImagesView : public Group {
 public:
  using Options = ImagesViewOptions;

  /// Replaces the picture at that position, or fills the add position. With no file it is a neutral tile.
  virtual void addImage(int position, const std::optional<Filetable>& file) = 0;
  /// The later pictures move up.
  virtual void removeImage(int position) = 0;

 protected:
  ImagesView(Frame& frame, Options options);

  const Options& options() const { return options_; }
  /// Reports every tap on the node, with the position that it has by then.
  void reportTaps(Node& node, std::function<int()> position, bool hasImage);
  static void fadeIn(Node& node);

 private:
  Options options_;
};

}  // namespace zelvo
