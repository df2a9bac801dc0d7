// An app's icon as a phone would show it: a rounded square in a thin frame, centred on the group's origin.
#pragma once

#include "base/folders.h"
#include "engine/group.h"

namespace zelvo {

class AppIcon : public Group {
 public:
  /// `picture` is what `App::getIconThumbnail` answers.
  AppIcon(Stage& stage, const Filetable& picture, double side, Point center = {});
};

}  // namespace zelvo
