// What the wizard's four steps have in common: each visit's work ends when the user leaves, and three of
// them show their choice on the drawing of a phone.
#pragma once

#include "screens/stack/kestrum_scene.h"

namespace zelvo {

class AppsList;
class Manifest;
struct WizardStep;

class StepScene : public Kestrum_Scene {
 protected:
  /// The screen of the drawn phone, from the phone's centre.
  static constexpr Rect phoneScreen = Rect::centeredOn({0, -22}, {330, 496});

  /// The row gives the scene its id and its title.
  StepScene(Services& services, const WizardStep& row, SceneOptions options);

  Manifest& manifest() const;
  AppsList& apps() const;

  /// Adds a group whose origin is the phone's centre. It shrinks with the phone on a short screen.
  Group& addPhoneGroup(Group& layer) const;
  /// Adds the phone itself, hidden, under every scene. The steps have it in the same place, so that one
  /// phone seems to stay while they slide.
  Group& addPhoneFrame() const;

  /// A step restarts it as it is about to enter, and ends it as it is about to leave. Until the slide away is
  /// over it is still the stack's current scene, so its gates must stay shut once this has ended.
  Scope visit_{lifetime()};
};

}  // namespace zelvo
