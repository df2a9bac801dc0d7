/*
 * Hands a move to the current scene's gate, so that the sound and the move follow only if the
 * scene calls back; goTo asks no scene and merely checks that the target exists.
 */
#include "screens/builder/navigation_controller.h"

#include "frame/audio_controller.h"
#include "screens/stack/kestrum_scene_manager.h"

namespace zelvo {

void KSNavigationController::next(Callback move) {
  if (stack_.isMoving()) return;
  stack_.getScene()->isSceneReady([this, move = std::move(move)] {
    audio_.play(Sound::Next);
    move();
  });
}

void KSNavigationController::back(Callback move) {
  if (stack_.isMoving()) return;
  stack_.getScene()->canGoBack([this, move = std::move(move)] {
    audio_.play(Sound::Back);
    move();
  });
}

bool KSNavigationController::goTo(std::string_view id, const Callback& jump) {
  if (!stack_.getScene(id)) return false;
  jump();
  return true;
}

}  // namespace zelvo
