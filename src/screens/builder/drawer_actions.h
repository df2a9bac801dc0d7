// Carries out the rows of the drawer for the selected app.
#pragma once

#include "base/lifetime.h"

namespace zelvo {

class App;
class AppsListScene;
class Drawer;
class HomeScreenHost;
class WizardFlow;
struct DrawerEntry;
struct Services;
struct WizardStep;

class DrawerActions {
 public:
  DrawerActions(Services& services, Drawer& drawer, WizardFlow& wizard, AppsListScene& appsList,
                HomeScreenHost& homeScreen);

 private:
  void carryOut(const DrawerEntry& entry);
  void goToStep(const WizardStep& step);
  void goToScreens();
  void preview(const App& app);
  void publish(App& app);
  void showPublishedPanel(App& app);
  void openServices(const App& app);
  /// Calls back at once, or never if the app isn't fit to be shown, which the user is then told.
  void ifReadyToPublish(Callback proceed);

  Services& services_;
  Drawer& drawer_;
  WizardFlow& wizard_;
  AppsListScene& appsList_;
  HomeScreenHost& homeScreen_;
};

}  // namespace zelvo
