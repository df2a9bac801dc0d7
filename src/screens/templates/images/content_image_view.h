// The slot of a content block's header picture: an add position while it is empty. Its origin is its
// top-left corner.
#pragma once

#include <functional>
#include <optional>

#include "base/folders.h"
#include "engine/group.h"

namespace zelvo {

struct ContentImageViewOptions {
  std::function<void(bool hasImage)> onAddButtonRelease;
  Point at;
  std::string id = "header_image";
};

class ContentImageView : public Group {
 public:
  using Options = ContentImageViewOptions;
  static constexpr Size size{640, 260};

  ContentImageView(Stage& stage, Options options);

  /// Replaces any picture. With no file, a neutral tile stands for one that is there but can't be shown.
  void addImage(const std::optional<Filetable>& file);
  void removeImage();
  bool hasImage() const { return hasImage_; }

 private:
  Group& slot_ = add<Group>(Point{size.width / 2, size.height / 2});
  bool hasImage_ = false;
};

}  // namespace zelvo
