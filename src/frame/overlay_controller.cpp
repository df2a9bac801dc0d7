/*
 * Takes an overlay from entering through open to leaving, with its hooks called around the two
 * animations. The back key's handler lasts from opening until hiding starts or the overlay's
 * lifetime ends.
 */
#include "frame/overlay_controller.h"

#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/key_controller.h"

namespace zelvo {

void OverlayController::open(std::unique_ptr<Overlay> made) {
  Group& layer = layer_ ? *layer_ : frame_.stage;
  Overlay& overlay = layer.adopt(std::move(made));
  overlay_ = overlay;
  frame_.keyController.setBack(backKey_.restart(), [this] { hideOverlay(); });
  frame_.keyController.resetKeyAction();
  overlay.lifetime().onEnd([this] { backKey_.end(); });

  overlay.create();
  overlay.willShow();
  overlay.animateIn(overlay.lifetime().guard([&overlay] {
    // Hiding may have begun during the entrance, and a late end of that animation must not open
    // the overlay again.
    if (overlay.state_ != Overlay::State::Entering) return;
    overlay.state_ = Overlay::State::Open;
    overlay.didShow();
  }));
}

void OverlayController::hideOverlay() {
  Overlay* overlay = current();
  if (!overlay || overlay->state_ == Overlay::State::Leaving) return;
  overlay->state_ = Overlay::State::Leaving;
  backKey_.end();
  frame_.keyController.resetKeyAction();

  overlay->willHide();
  overlay->animateOut(overlay->lifetime().guard([this, overlay] {
    exitOverlay();
    overlay->didHide();
  }));
}

void OverlayController::exitOverlay() {
  // Emptied first, so current() is already null when destroy() runs, and a nested call finds
  // nothing to remove twice.
  if (Overlay* overlay = std::exchange(overlay_, {}).get()) {
    overlay->destroy();
    overlay->remove();
  }
}

}  // namespace zelvo
