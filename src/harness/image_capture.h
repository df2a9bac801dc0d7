// The photo bench: a picture, and a panel from which another is taken or chosen in its place.
#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "engine/platform.h"

namespace zelvo {

class OptionsPanelButtons;
class Workbench;

/// The panel with the buttons "take", "choose" and "remove", whose events the bench prints.
OptionsPanelButtons& addPhotoPanel(Group& parent, Workbench& bench);

class ImageCapture : public Group {
 public:
  explicit ImageCapture(Workbench& bench);

 private:
  void answerButton(const std::string& id);
  void pick(PhotoSource source);
  void show(ImageOptions picture);

  Group& slot_;
};

}  // namespace zelvo
