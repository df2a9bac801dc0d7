// The scene in which a signed-in user spends the time between screen editors. It lays out the apps list and
// the wizard on their stack, the bars over them and the drawer under them, and connects them to each other.
#pragma once

#include "engine/scene.h"
#include "screens/builder/drawer_actions.h"
#include "screens/builder/home_screen_host.h"
#include "screens/builder/wizard_flow.h"
#include "screens/stack/builder_params.h"

namespace zelvo {

class KSDynamicLayer;

class BuilderScene final : public SceneWith<BuilderParams> {
 public:
  BuilderScene(Services& services, HomeScreenController& menus, MainTemplateController& editor);

 private:
  void didShow() override;
  void didHide() override;
  void destroy() override;

  BuilderBars& addBars();
  void start();
  void startAfterLogin();
  void startAfterRegistration();
  void returnFromEditor();

  void selectApp(const App& app);
  void pressBack();
  void openSettings();

  Services& services_;
  KSDynamicLayer& layer_;
  Drawer& drawer_;
  Kestrum_SceneManager& stack_;
  BuilderBars& bars_;
  AppsListScene& appsList_;
  WizardFlow wizard_;
  HomeScreenHost homeScreen_;
  DrawerActions drawerActions_;
};

}  // namespace zelvo
