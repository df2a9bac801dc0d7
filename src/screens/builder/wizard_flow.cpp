/*
 * Runs the wizard's steps on the stack that also holds the apps list. next and back pass through
 * the navigation controller's gates, moveForward does what a step needs before it is left, and
 * jumpTo skips both. Each transition reports to follow, which sets the bars and, once the apps
 * list is reached, removes the steps.
 */
#include "screens/builder/wizard_flow.h"

#include "account/account.h"
#include "account/app.h"
#include "account/apps_list.h"
#include "document/manifest_controller.h"
#include "frame/frame.h"
#include "frame/tutorial.h"
#include "screens/builder/builder_bars.h"
#include "screens/stack/kestrum_scene_manager.h"
#include "screens/stack/services.h"
#include "screens/stack/wizard_steps.h"
#include "screens/wizard/menu_style_step.h"
#include "screens/wizard/step_factory.h"
#include "widgets/bars/status_bar.h"

namespace zelvo {

WizardFlow::WizardFlow(Services& services, Kestrum_SceneManager& stack, BuilderBars& bars)
    : services_(services),
      stack_(stack),
      bars_(bars),
      navigation_(services.frame.audioController, stack),
      draftLabel_(services.frame.trans("draft")) {
  stack.sceneTransition.connect(stack, [this](const SceneTransition& transition) { follow(transition); });
}

bool WizardFlow::hasSteps() const {
  // The apps list is a scene as well, so a count of one means that there are no steps.
  return stack_.sceneCount() > 1;
}

bool WizardFlow::isOnAppsList() const {
  return stack_.getPosition() == 1;
}

void WizardFlow::buildSteps() {
  services_.frame.tutorial.isPublishTutorialCompleted = false;
  bars_.wizardBar().registerAndroidBack();
  for (const WizardStep& step : wizardParameters) {
    // A step is handed moveForward and not next, so when it moves on by itself its gate isn't
    // asked again.
    stack_.newScene(step.id, [&] { return makeWizardStep(services_, step, [this] { moveForward(); }); });
  }
}

void WizardFlow::removeSteps() {
  bars_.wizardBar().unRegisterAndroidBack();
  stack_.removeFrom(1);
}

void WizardFlow::createApp() {
  // While steps exist an app is already being worked on, so a second call starts no other.
  if (hasSteps()) return;
  services_.account.APPSLIST.newApp();
  buildSteps();
  bars_.statusBar().setText(draftLabel_);
  next();
}

void WizardFlow::next() {
  navigation_.next([this] { moveForward(); });
}

void WizardFlow::moveForward() {
  // Asked again although next has checked it: a gate may answer late, when another move is already
  // under way.
  if (stack_.isMoving()) return;
  const std::string& step = stack_.getScene()->sceneID();
  // The last step has no scene to move to. It only reports completion, and nothing is saved here.
  if (step == stepIds::menuStyle) return completed.emit();
  if (step == stepIds::color) services_.account.APPSLIST.touchApp();
  if (step != stepIds::appsList) services_.account.manifestController.saveManifest();
  stack_.next(stack_.getScene()->moveParams());
}

void WizardFlow::back() {
  navigation_.back([this] { stack_.previous(stack_.getScene()->moveParams()); });
}

bool WizardFlow::jumpTo(std::string_view stepId) {
  return !stack_.isMoving() &&
         navigation_.goTo(stepId, [&] { stack_.goTo(stepId, {.immediate = true, .avoidTransition = true}); });
}

void WizardFlow::showStatusOf(const App& app) {
  bars_.statusBar().setText(services_.frame.trans(app.getStatusStringId()));
}

void WizardFlow::slideToAppsList() {
  stack_.goTo(stepIds::appsList);
}

void WizardFlow::moveToTab() {
  if (auto* step = dynamic_cast<MenuStyleStep*>(stack_.getScene())) step->moveToTab();
}

void WizardFlow::follow(const SceneTransition& transition) {
  const bool ended = transition.phase == SceneTransition::Phase::Ended;
  // Back is disabled while a transition runs, and enabled again when it ends.
  bars_.wizardBar().setBackEnabled(ended);
  if (!ended) return;

  Kestrum_Scene& scene = *transition.finalScene;
  if (scene.sceneID() == stepIds::appsList) {
    bars_.statusBar().disableAll();
    bars_.statusBar().setText({});
    // Done only after the transition has ended, so that the step being left isn't removed while it
    // is still moving. The return skips the phase and the tutorial, which belong to steps.
    return removeSteps();
  }
  bars_.statusBar().setPhase(scene.sceneID());
  // Whoever jumps knows best what there is to explain.
  if (transition.isForward() && !transition.isDirect()) {
    services_.frame.tutorial.playTutorial(scene, scene.sceneID());
  }
}

}  // namespace zelvo
