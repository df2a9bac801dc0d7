/*
 * Gives the wizard's steps their shared base: a scene named after its row, short cuts to the
 * manifest and the apps list, and a phone drawing that scales with the screen. Steps that place
 * things on the phone use addPhoneGroup(), which addPhoneFrame() also uses, so both get the same
 * centre and scale.
 */
#include "screens/wizard/step_scene.h"

#include <algorithm>

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/image.h"
#include "screens/stack/services.h"
#include "screens/stack/wizard_steps.h"

namespace zelvo {
namespace {

constexpr Size phoneSize{432, 812};
constexpr double bottomMargin = 44;
/// How far below the phone's centre the steps reach: the colour wheel goes furthest.
constexpr double reachBelowCenter = 460;

// The row wins: an id or title already in the options is overwritten.
SceneOptions named(SceneOptions options, const WizardStep& row) {
  options.id = row.id;
  options.title = row.title;
  return options;
}

}  // namespace

StepScene::StepScene(Services& services, const WizardStep& row, SceneOptions options)
    : Kestrum_Scene(services, named(std::move(options), row)) {
  // No visit is under way until the step first restarts the scope on entering.
  visit_.end();
}

Manifest& StepScene::manifest() const {
  return services().account.manifestController.getManifest();
}

AppsList& StepScene::apps() const {
  return services().account.APPSLIST;
}

Group& StepScene::addPhoneGroup(Group& layer) const {
  const double halfHeight = (sceneHeight() - bottomMargin) / 2;
  auto& group = layer.add<Group>(Point{Metrics::w, halfHeight});
  // The scale makes the steps' lowest point end at bottomMargin above the scene's lower edge. With
  // a scene height of 780, halfHeight is 368 and the scale 0.8; from a height of 964 on, the phone
  // keeps its full size.
  group.setScale(std::min(1.0, halfHeight / reachBelowCenter));
  return group;
}

Group& StepScene::addPhoneFrame() const {
  Group& phone = addPhoneGroup(UIBottomStaticLayer());
  phone.add<Image>({.file = "assets/images/phoneFrame.png", .size = phoneSize});
  phone.setVisible(false);
  return phone;
}

}  // namespace zelvo
