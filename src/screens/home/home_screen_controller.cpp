/*
 * Swaps the single home menu in and out and runs its scaling transition, during which a blocker on
 * the stage holds back touches and the key controller is told that an action is running. load has
 * to come before animate, which without a menu returns at once and doesn't call onComplete either.
 */
#include "screens/home/home_screen_controller.h"

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/layout.h"
#include "frame/touch_overlay.h"
#include "screens/home/home_menu_style.h"
#include "screens/home/home_screen_menu.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr double smallScale = 0.5;
constexpr Duration scaleTime = 500ms;
constexpr Duration hideSoundDelay = 300ms;

}  // namespace

HomeScreenMenu& HomeScreenController::load() {
  clear();
  // The decoded picture is kept here and not in the menu, so it survives the removal just above
  // and the new menu can use it again.
  menu_ = services_.frame.stage.add<HomeScreenMenu>(services_, backdrop_);
  return *menu_;
}

void HomeScreenController::animate(Direction direction, Callback onComplete) {
  if (!menu_) return;
  Frame& frame = services_.frame;
  const bool grows = direction == Direction::In;
  if (grows) {
    frame.audioController.play(Sound::ShowOptionsPanel);
  } else {
    menu_->hideOptions();
    frame.audioController.playWithDelay(hideSoundDelay, Sound::HideOptionsPanel);
  }

  // The blocker goes with the transition, however that ends.
  menu_->cancelTransitions();
  auto& blocker = addTouchBlocker(frame.stage);
  frame.keyController.keyInAction(blocker);
  removeWith(menu_->transitionLifetime(), blocker);
  frame.raiseBottomNavBarOverlay();

  // The start is set outright, so a scale left by a cancelled transition doesn't carry over:
  // growing runs from 0.5 to 1, shrinking from 1 to 0.5.
  menu_->setScale(grows ? smallScale : 1);
  zelvo::animate(*menu_, {.scale = grows ? 1 : smallScale, .time = scaleTime}, Easing::InOutQuad,
                 [&blocker, onComplete = std::move(onComplete)] {
                   blocker.remove();
                   callIfSet(onComplete);
                 });
}

void HomeScreenController::clear() {
  if (menu_) menu_->remove();
}

std::size_t HomeScreenController::getLabelLength() const {
  return homeMenuStyle(services_.account.manifestController.getManifest().menuType()).textLimit;
}

}  // namespace zelvo
