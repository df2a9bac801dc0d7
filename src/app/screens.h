// Defines the app's scenes, and owns what the screens share for the whole run.
#pragma once

#include "screens/builder/social_network_controller.h"
#include "screens/editor/main_template_controller.h"
#include "screens/home/home_screen_controller.h"
#include "screens/stack/services.h"

namespace zelvo {

struct Screens {
  explicit Screens(Account& account);
  /// Clears the stage, because what stands on it uses these members.
  ~Screens();

  Services services;
  SocialNetworkController socialNetworkController{services};
  HomeScreenController homeScreenController{services};
  MainTemplateController templateController;
};

}  // namespace zelvo
