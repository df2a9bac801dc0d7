// A low white card that holds nothing but its title bar.
#pragma once

#include <string>

#include "frame/frame.h"
#include "screens/overlays/kinds/overlay_scene.h"

namespace zelvo {

class ShareOverlay final : public Overlay_Scene {
 public:
  ShareOverlay(Frame& frame, const std::string& title)
      : Overlay_Scene(frame,
                      {.title = title, .height = heightShare * frame.metrics.H, .bgColor = colors::white}) {}

 private:
  static constexpr double heightShare = 0.4;
};

}  // namespace zelvo
