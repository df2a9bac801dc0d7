/*
 * Puts a home-screen menu on the layer and wires its signals to the editor, the manifest and the
 * wizard. A menu arrives through open, which animates it in, or through show, which places it at
 * once; both end in hook. Leaving goes through close, which animates the menu out before clearing
 * it.
 */
#include "screens/builder/home_screen_host.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest_controller.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "screens/builder/wizard_flow.h"
#include "screens/editor/main_template_controller.h"
#include "screens/home/home_screen_controller.h"
#include "screens/home/home_screen_menu.h"
#include "screens/stack/services.h"

namespace zelvo {

HomeScreenHost::HomeScreenHost(Services& services, HomeScreenController& menus,
                               MainTemplateController& editor, WizardFlow& wizard, Group& layer)
    : services_(services), menus_(menus), editor_(editor), wizard_(wizard), layer_(layer) {}

void HomeScreenHost::open(Callback done) {
  // While a menu is current this does nothing, and done isn't called.
  if (menus_.current()) return;
  HomeScreenMenu& menu = menus_.load();
  layer_.insert(menu);
  // The menu is hooked only after the animation, so it isn't wired to anything while it scales in.
  menus_.animate(HomeScreenController::Direction::In, [this, &menu, done = std::move(done)] {
    hook(menu);
    services_.account.manifestController.saveManifest();
    callIfSet(done);
  });
}

void HomeScreenHost::show(HomeScreenMenu* menu) {
  if (!menu) menu = &menus_.load();
  layer_.insert(*menu);
  hook(*menu);
}

void HomeScreenHost::clear() {
  menus_.clear();
}

void HomeScreenHost::hook(HomeScreenMenu& menu) {
  Account& account = services_.account;
  menu.showOptions();
  // loadTemplate is given no slot, so the slot is selected in the manifest first. The template
  // loads as the animation begins and is shown on release.
  menu.animationBegin.connect(menu, [this, &account, &menu](int slot) {
    services_.frame.keyController.keyInAction(menu);
    account.manifestController.indexSelected(slot);
    editor_.loadTemplate();
  });
  menu.tabRelease.connect(menu, [this](int) { editor_.showTemplate(); });
  menu.backButtonClick.connect(menu, [this, &account] {
    account.APPSLIST.setNumberOfLinks();
    close();
  });
  menu.changeMenu.connect(menu, [this](const Callback& goOn) {
    // The new menu is opened from close's callback, because open returns early while the old one
    // is current.
    close([this, goOn] {
      wizard_.moveToTab();
      open(goOn);
    });
  });
  menu.gotoMainScreen.connect(menu, [this, &account] {
    account.APPSLIST.setNumberOfLinks();
    close([this] { wizard_.slideToAppsList(); });
  });
}

void HomeScreenHost::close(Callback done) {
  menus_.animate(HomeScreenController::Direction::Out, [this, done = std::move(done)] {
    clear();
    callIfSet(done);
  });
}

}  // namespace zelvo
