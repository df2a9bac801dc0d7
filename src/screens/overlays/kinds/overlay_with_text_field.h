// The kind of overlay that is a card for typing on. It stands high enough to leave room for the keyboard,
// which a tap beside the field puts away.
#pragma once

#include "screens/overlays/kinds/dimmed_overlay.h"

namespace zelvo {

class Overlay_WithTextField : public DimmedOverlay {
 protected:
  explicit Overlay_WithTextField(Frame& frame);

  void willHide() override;
};

}  // namespace zelvo
