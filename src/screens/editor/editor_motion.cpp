/*
 * Drops a node into its place from above, and blocks input with a node laid over the stage.
 */
#include "screens/editor/editor_motion.h"

#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Duration dropTime = 400ms;

}  // namespace

void dropFromTop(Node& node, double distance, Callback done) {
  const double home = node.y();
  node.setY(home - distance);
  // The drop waits out the 500 ms fade and takes 400 ms, so it ends 900 ms after the call.
  animate(node, {.y = home, .time = dropTime, .delay = levelFadeTime}, Easing::OutQuad, std::move(done));
}

Callback blockInput(Frame& frame, const Lifetime& lifetime) {
  Node& blocker = addTouchBlocker(frame.stage);
  frame.keyController.keyInAction(blocker);
  // Guarded because both the caller and the end of the lifetime may call it.
  const auto unblock = blocker.lifetime().guard([&blocker] { blocker.remove(); });
  lifetime.onEnd(unblock);
  return unblock;
}

}  // namespace zelvo
