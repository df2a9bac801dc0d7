/*
 * Puts the builder's parts together and passes control between them. The entry the scene was
 * opened with decides how it starts: three entries end in start, while a return from the editor
 * goes straight to a wizard step. After that, taps and bar buttons arrive in small handlers that
 * look at the selected app, the wizard's steps or the layer's movement before they act.
 */
#include "screens/builder/builder_scene.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "document/manifest_controller.h"
#include "engine/scene_manager.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/scene_names.h"
#include "frame/tutorial.h"
#include "screens/builder/apps_list_scene.h"
#include "screens/builder/builder_bars.h"
#include "screens/builder/drawer.h"
#include "screens/home/home_screen_menu.h"
#include "screens/overlays/settings_overlay.h"
#include "screens/stack/kestrum_scene_manager.h"
#include "screens/stack/services.h"
#include "screens/stack/wizard_steps.h"
#include "widgets/panels/dynamic_layer.h"

namespace zelvo {
namespace {

constexpr Duration firstAppDelay = 1s;
constexpr Point settingsOrigin{45, 45};
constexpr double settingsHeight = 470;

}  // namespace

// Members are built in the order of their declaration, and later ones take references to earlier
// ones: the stack needs the layer, the bars need the stack, and the apps list needs the bars' row.
// Reordering the fields in the header would break this.
BuilderScene::BuilderScene(Services& services, HomeScreenController& menus, MainTemplateController& editor)
    : SceneWith(services.frame.stage),
      services_(services),
      layer_(add<KSDynamicLayer>(services.frame)),
      drawer_(add<Drawer>(services, layer_)),
      stack_(layer_.content().add<Kestrum_SceneManager>()),
      bars_(addBars()),
      appsList_(stack_.addScene(std::make_unique<AppsListScene>(services, bars_.row()))),
      wizard_(services, stack_, bars_),
      homeScreen_(services, menus, editor, wizard_, layer_.content()),
      drawerActions_(services, drawer_, wizard_, appsList_, homeScreen_) {
  // Added after the layer, so it must be sent behind it to be covered.
  drawer_.toBack();
  appsList_.appSelected.connect(*this, [this](const App& app) { selectApp(app); });
  wizard_.completed.connect(
      *this, [this] { homeScreen_.open([this] { services_.account.APPSLIST.SetAppManifest(); }); });
  drawer_.willClose.connect(*this, [this] {
    // selectApp turns taps away as long as there are steps, so they have to go before another app
    // can be opened.
    if (wizard_.isOnAppsList()) wizard_.removeSteps();
  });
}

// Runs before wizard_ is built. The handlers reach it through `this` and only when a button is
// pressed, so nothing here may call them.
BuilderBars& BuilderScene::addBars() {
  return stack_.getNavBarLayer().add<BuilderBars>(
      services_.frame,
      {.appsList = {.onCreate = [this] { wizard_.createApp(); }, .onMenu = [this] { openSettings(); }},
       .wizard = {.backListener = [this] { pressBack(); },
                  .nextListener = [this] { wizard_.next(); },
                  .titleGroup = stack_.getTitleLayer(),
                  .onBackLongTouch = [this] { pressBack(); }}});
}

void BuilderScene::didShow() {
  services_.frame.scenes.removeScene(sceneNames::login);
  switch (params().entry) {
    case BuilderEntry::Plain: return start();
    case BuilderEntry::Login: return startAfterLogin();
    case BuilderEntry::Register: return startAfterRegistration();
    case BuilderEntry::BackFromTemplate: return returnFromEditor();
  }
}

void BuilderScene::didHide() {
  bars_.wizardBar().unRegisterAndroidBack();
  homeScreen_.clear();
}

void BuilderScene::destroy() {
  stack_.removeAll();
}

void BuilderScene::start() {
  stack_.start();
  bars_.slideIn();
}

void BuilderScene::startAfterLogin() {
  Account& account = services_.account;
  account.userData.synchronise();
  // Nothing slides in until the list has been synchronised, because the tutorial's state depends
  // on it: on for an empty list, off if there is one app or more.
  account.APPSLIST.synchronise(*this, [this, &account] {
    // Someone who has made an app before needs no guidance.
    services_.frame.tutorial.setOn(account.APPSLIST.empty());
    start();
  });
}

void BuilderScene::startAfterRegistration() {
  services_.account.userData.scheduleHelpReminder();
  start();
  // The bars need 250 ms to slide in, so they are at rest well before the wizard opens.
  loop().after(*this, firstAppDelay, [this] { wizard_.createApp(); });
}

void BuilderScene::returnFromEditor() {
  bars_.slideIn();
  // The steps must exist before the wizard can jump to one of them.
  wizard_.buildSteps();
  wizard_.jumpTo(stepIds::menuStyle);
  // The cast gives null if the params carry no screen or one of another type, and that null is
  // passed on to show.
  homeScreen_.show(dynamic_cast<HomeScreenMenu*>(params().homeScreen.get()));
}

void BuilderScene::selectApp(const App& app) {
  // Ignores a second tap while an app is already open or the layer still slides.
  if (wizard_.hasSteps() || layer_.isMoving()) return;
  services_.account.APPSLIST.appSelected(app.getUserAppGuid(), *this, [this](bool opened) {
    if (!opened) return;
    services_.frame.audioController.play(Sound::Touch);
    // Waits for the answer, since the drawer doesn't open without a selected app.
    wizard_.buildSteps();
    drawer_.open();
  });
}

void BuilderScene::pressBack() {
  if (!services_.account.APPSLIST.getApp()) {
    // A new app has no drawer until it is registered.
    wizard_.back();
    return services_.frame.keyController.resetKeyAction();
  }
  // The drawer leads out of a step without its Next, and on to a preview of what is stored.
  if (Kestrum_Scene* step = stack_.getScene()) step->discardEdits();
  // Comes after discardEdits, so the step has let go of its edits before the manifest is saved.
  services_.account.manifestController.saveManifest();
  drawer_.open();
}

void BuilderScene::openSettings() {
  const auto relabel = [this] {
    appsList_.updateRows();
    bars_.wizardBar().updateTranslations();
  };
  // The overlay gets a guarded callback, as it isn't a child of this scene. The apps list's bar is
  // not in relabel because it follows languageChanged itself.
  SettingsOverlay::show(
      services_.account,
      {.height = settingsHeight, .reference = settingsOrigin, .onComplete = lifetime().guard(relabel)});
}

}  // namespace zelvo
