// The wizard's third step: the app's background and icon, each a cropped photo or nothing. What the user
// changes is sent to the backend only on going on, and forgotten on leaving any other way.
#pragma once

#include "screens/wizard/picture_panel.h"
#include "screens/wizard/step_scene.h"

namespace zelvo {

class LoadingGear;

class IconAndBackgroundStep : public StepScene {
 public:
  IconAndBackgroundStep(Services& services, const WizardStep& row);

  void isSceneReady(Callback proceed) override;

 private:
  enum class State { Empty, UserDefined, Modified, Deleted };

  struct Picture {
    /// Holds the preview, if there is one, and is clipped to the size that it should have.
    Group& window;
    State state = State::Empty;
  };

  void willEnterScene(const SceneTransition& transition) override;
  void enterScene(const SceneTransition& transition) override;
  void willExitScene(const SceneTransition& transition) override;

  Group& addBackgroundWindow();
  Group& addIconWindow();
  void addTouchArea(Group& parent, PictureTarget target, const Rect& box, double radius, std::string id);
  Picture& picture(PictureTarget target) { return target == PictureTarget::Icon ? icon_ : background_; }
  void select(PictureTarget target);
  /// With no file, there is no preview.
  void setPicture(PictureTarget target, State state, const std::optional<Filetable>& file = {});
  void fadeBackground(double alpha, Callback done = {});

  void sendBackground(Callback next);
  void sendIcon(Callback next);
  void showGear();

  Group& phone_;
  Group& backgroundGroup_;
  Node& arrow_;
  Picture background_;
  Picture icon_;
  PicturePanel& panel_;
  Weak<LoadingGear> gear_;
  bool takesTouches_ = false;
  bool continuesTutorial_ = false;
  Scope thumbnail_{lifetime()};
  Scope sending_{lifetime()};
};

}  // namespace zelvo
