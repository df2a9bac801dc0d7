/*
 * Builds a scene from its options and ties its state to the driver's calls. The constructor
 * creates what the style and the flags ask for, and leaves the options layer hidden. willEnter and
 * willExit run the subclass hook first and then switch the form and that layer through setActive.
 * A scene without a title or a form holds a null pointer for it, which the methods that use it
 * check first.
 */
#include "screens/stack/kestrum_scene.h"

#include "base/text.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "screens/stack/services.h"
#include "widgets/bars/wizard_nav_bar.h"
#include "widgets/fields/user_input_view.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {
namespace {

constexpr double titleSize = 36;

}  // namespace

// barHeight_ is declared before sceneHeight_, which is computed from it; swapping the two members
// would read it unset.
Kestrum_Scene::Kestrum_Scene(Services& services, const SceneOptions& options)
    : Group(services.frame.stage),
      services_(services),
      sceneID_(options.id),
      sceneWidth_(options.width),
      barHeight_(options.style == SceneStyle::Wizard ? TOTALBARH : options.barHeight),
      sceneHeight_(services.frame.metrics.H - barHeight_) {
  optionsBarLayer_.setVisible(false);
  // The template style falls back to white; the other styles get a background only if the options
  // name a colour.
  if (options.backgroundColor || options.style == SceneStyle::Template) {
    addBackground(options.backgroundColor.value_or(colors::white));
  }
  if (options.style != SceneStyle::Template) {
    title_ = &navBarText(titleLayer_, {.text = ""});
    title_->setX(options.titleLeft);
    if (!options.title.empty()) setTitle(" " + frame().trans(options.title));
  }
  if (options.style == SceneStyle::Wizard) {
    // The title and options layers aren't moved, so they keep the top of the scene as their
    // origin.
    for (Group* layer : {&bottomStaticLayer_, &uiLayer_, &staticLayer_}) layer->setY(barHeight_);
    if (options.dummyOptionsBar) addDummyOptionsBar();
  }
  if (options.userInputLayer) addForm(options);
  if (options.useContainer) {
    setClip(Rect{0, 0, sceneWidth_, sceneHeight_});
    setAnchor(anchors::center);
  }
}

Frame& Kestrum_Scene::frame() const {
  return services_.frame;
}

void Kestrum_Scene::setTitle(const std::string& text) {
  if (!title_) return;
  title_->setText(addBlanks(text));
  fitText(*title_, titleSize, KSWizardNavBar::titleWidth);
}

void Kestrum_Scene::willEnter(const SceneTransition& transition) {
  willEnterScene(transition);
  setActive(true);
}

void Kestrum_Scene::willExit(const SceneTransition& transition) {
  willExitScene(transition);
  setActive(false);
}

void Kestrum_Scene::destroy() {
  if (isRemoved()) return;
  destroyScene();
  // The driver may have moved these four layers under parents of its own, where removing the scene
  // wouldn't reach them. uiLayer_ stays a child and goes with the scene.
  for (Group* layer : {&titleLayer_, &optionsBarLayer_, &staticLayer_, &bottomStaticLayer_}) layer->remove();
  remove();
}

void Kestrum_Scene::hideKeyboard(Callback done) {
  if (!userInputLayer_) return done();
  userInputLayer_->hideKeyboard(*this, std::move(done));
}

void Kestrum_Scene::addBackground(Color color) {
  // Hangs from the right edge: a scene 100 narrower than the screen leaves 100 free at the left.
  auto& background = add<Rectangle>({.size = {sceneWidth_, sceneHeight_},
                                     .at = {Metrics::W, 0},
                                     .anchor = anchors::topRight,
                                     .fill = color});
  background.makeModal();
  // The layers are already children at this point, and the background would cover them if it
  // stayed in front.
  background.toBack();
}

void Kestrum_Scene::addForm(const SceneOptions& options) {
  userInputLayer_ =
      &uiLayer_.add<UserInputView>(frame(), {.height = sceneHeight_,
                                             .scrollHeight = sceneHeight_,
                                             .scrollTop = barHeight_,
                                             .verticalScrollDisabled = !options.scrollEnabled,
                                             .fieldReposition = options.fieldReposition,
                                             .dismissKeyboardOnTopHit = options.dismissKeyboardOnTopHit});
}

void Kestrum_Scene::addDummyOptionsBar() {
  optionsBarLayer_.add<OptionsPanelButtons>(frame(), {.buttons = photoButtons::all(), .id = "closed_panel"})
      .disable();
}

void Kestrum_Scene::setActive(bool active) {
  if (userInputLayer_) userInputLayer_->setFieldsEnabledStatus(active);
  optionsBarLayer_.setVisible(active);
}

}  // namespace zelvo
