// The wizard's last step: a carousel of the four styles of home menu. It has no Next button; a tap on the
// picture in the centre chooses that style and goes on.
#pragma once

#include "screens/wizard/step_scene.h"

namespace zelvo {

class SwipeMenu;

class MenuStyleStep : public StepScene {
 public:
  MenuStyleStep(Services& services, const WizardStep& row, Callback moveForward);

  void isSceneReady(Callback proceed) override;
  /// Changes the app to the next style, which after the grid is tabs.
  void moveToTab();

 private:
  void willEnterScene(const SceneTransition& transition) override;
  void enterScene(const SceneTransition& transition) override;
  void willExitScene(const SceneTransition& transition) override;

  SwipeMenu& addCarousel();
  void addShades();
  void onTap(int position);
  void fadeTo(double alpha, bool animated);

  Callback moveForward_;
  Group& phone_;
  Group& chooser_;
  SwipeMenu& carousel_;
  bool moving_ = false;
  bool playsTutorial_ = false;
};

}  // namespace zelvo
