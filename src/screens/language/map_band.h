// A map of the world that scrolls to the left without end. It is placed by the middle of its left edge.
#pragma once

#include "engine/group.h"

namespace zelvo {

class MapBand : public Group {
 public:
  MapBand(Stage& stage, Point at);

 private:
  void moveMap();
};

}  // namespace zelvo
