// Shows the home-screen menu over the wizard's last step, and carries out what the menu asks for: editing a
// slot, changing the style, or leaving.
#pragma once

#include "base/lifetime.h"

namespace zelvo {

class Group;
class HomeScreenController;
class HomeScreenMenu;
class MainTemplateController;
class WizardFlow;
struct Services;

class HomeScreenHost {
 public:
  /// The menu goes on top of `layer`.
  HomeScreenHost(Services& services, HomeScreenController& menus, MainTemplateController& editor,
                 WizardFlow& wizard, Group& layer);

  /// Scales a new menu in, saves the document, and then calls back.
  void open(Callback done);
  /// Shows that menu, or a new one, at once.
  void show(HomeScreenMenu* menu = nullptr);
  void clear();

 private:
  void hook(HomeScreenMenu& menu);
  void close(Callback done = {});

  Services& services_;
  HomeScreenController& menus_;
  MainTemplateController& editor_;
  WizardFlow& wizard_;
  Group& layer_;
};

}  // namespace zelvo
