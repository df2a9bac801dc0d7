/*
 * Holds an overlay's opening point and passes its wish to close to the controller.
 */
#include "frame/overlay.h"

#include "frame/frame.h"
#include "frame/overlay_controller.h"

namespace zelvo {

Overlay::Overlay(Frame& frame, std::optional<Point> reference)
    : Group(frame.stage), frame_(frame), reference_(reference.value_or(frame.metrics.center())) {}

void Overlay::closeOverlay() {
  // hideOverlay() hides whichever overlay is current, so one that was removed while open must not
  // call it.
  if (isOpen() && !isRemoved()) frame_.overlays.hideOverlay();
}

}  // namespace zelvo
