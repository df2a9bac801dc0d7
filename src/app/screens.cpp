/*
 * Gives the scene manager a function for each scene name, which builds that scene on request from
 * the account, or from the controllers held here. These functions hold references, so both the
 * account and this object must outlive their last call.
 */
#include "app/screens.h"

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/scene_manager.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/scene_names.h"
#include "screens/builder/builder_scene.h"
#include "screens/language/splash_scene.h"
#include "screens/login/login_scene.h"
#include "screens/templates/editor_factory.h"
#include "screens/templates/lists/list_overlay.h"
#include "screens/wizard/app_category_overlay.h"

namespace zelvo {

// `templateController` is handed `homeScreenController`, which is declared before it and so is
// already built.
Screens::Screens(Account& account)
    : services{account.frame, account}, templateController(services, homeScreenController, makeEditor) {
  SceneManager& scenes = account.frame.scenes;
  scenes.define(sceneNames::language, [&account] { return std::make_unique<SplashScene>(account); });
  scenes.define(sceneNames::login, [&account] { return std::make_unique<LoginScene>(account); });
  scenes.define(sceneNames::builder, [this] {
    return std::make_unique<BuilderScene>(services, homeScreenController, templateController);
  });
  scenes.define(sceneNames::recordEditor,
                [this] { return std::make_unique<ListOverlay>(services.account, templateController); });
  scenes.define(AppCategoryOverlay::sceneName,
                [&account] { return std::make_unique<AppCategoryOverlay>(account.frame); });
  // The key is the current template, else the previous one, else an empty text.
  account.frame.imageUtility.setScreenKeySource(account, [&edited = account.manifestController] {
    return edited.getTemplate().value_or(edited.getPreviousTemplate().value_or(""));
  });
}

Screens::~Screens() {
  // This body runs before any member is destroyed.
  services.frame.clearStage();
}

}  // namespace zelvo
