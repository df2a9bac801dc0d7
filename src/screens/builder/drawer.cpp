/*
 * Builds the selected app's panel and then moves the layer that covers it. A set panel_ means that
 * the drawer is open, from before the layer starts to move until it is back in place. The back key
 * closes the drawer in the meantime, and keys are held when a slide starts.
 */
#include "screens/builder/drawer.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/tutorial.h"
#include "screens/stack/services.h"
#include "widgets/panels/dynamic_layer.h"

namespace zelvo {
namespace {

constexpr Duration soundDelay = 120ms;

}  // namespace

Drawer::Drawer(Services& services, KSDynamicLayer& layer)
    : Group(services.frame.stage), services_(services), layer_(layer) {}

void Drawer::open() {
  const App* app = services_.account.APPSLIST.getApp();
  if (panel_ || !app) return;
  Frame& frame = services_.frame;
  stage().dismissKeyboard();
  frame.audioController.playWithDelay(soundDelay, Sound::LeftPanel);
  // Built before the layer moves, so that there is something to uncover.
  build(*app);
  layer_.blockTouch([this] { close(); });
  frame.keyController.setBack(backKey_.restart(), [this] { close(); });
  frame.keyController.keyInAction(keyHold_.restart());
  layer_.moveAside([this, &frame] {
    keyHold_.end();
    frame.tutorial.playTutorial(backKey_, "drawer");
  });
}

void Drawer::close(Callback done) {
  // A call that is turned away here drops `done` as well.
  if (!panel_ || layer_.isMoving()) return;
  Frame& frame = services_.frame;
  backKey_.end();
  willClose.emit();
  frame.audioController.playWithDelay(soundDelay, Sound::LeftPanel);
  frame.keyController.keyInAction(keyHold_.restart());
  layer_.resetPosition([this, &frame, done = std::move(done)] {
    // The handler that opened the drawer may still be on the stack, waiting for this.
    frame.keyController.resetKeyAction();
    // Only now does the layer cover the panel again. `done` comes last, when the panel has been
    // removed.
    panel_->remove();
    callIfSet(done);
  });
}

void Drawer::uncover(Callback done) {
  services_.frame.keyController.keyInAction(keyHold_.restart());
  layer_.moveOfc(std::move(done));
}

void Drawer::refresh() {
  const App* app = services_.account.APPSLIST.getApp();
  if (panel_ && app) build(*app);
}

void Drawer::build(const App& app) {
  // refresh also comes here with the drawer open, so the old panel goes first.
  removeChildren();
  panel_ = add<Kestrum_LeftPanel>(services_.frame, app);
  panel_->optionSelected.connect(*this, [this](const DrawerEntry& entry) {
    if (!layer_.isMoving()) optionSelected.emit(entry);
  });
}

}  // namespace zelvo
