// The benches of whole screens, and of the ways from one to another.
#include <algorithm>

#include <fmt/core.h>

#include "account/apps_list.h"
#include "app/screens.h"
#include "document/manifest_controller.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "harness/bench.h"
#include "harness/sample_data.h"
#include "harness/workbench.h"
#include "screens/home/home_screen_menu.h"
#include "screens/stack/kestrum_scene_manager.h"
#include "screens/stack/wizard_steps.h"
#include "screens/templates/editor_factory.h"
#include "screens/wizard/app_category_overlay.h"
#include "screens/wizard/step_factory.h"
#include "widgets/bars/wizard_nav_bar.h"

namespace zelvo {
namespace {

// The time between the two halves of the editor's entry, willEnter and didEnter.
constexpr Duration editorEntryDelay = 500ms;
/// By then the editor has dropped into place.
constexpr Duration editorShowTime = 1500ms;
constexpr int demoSceneCount = 7;
constexpr double demoNumberSize = 320;

/// A stack under a wizard's bar, whose Back moves back.
Kestrum_SceneManager& addStack(Workbench& bench, std::function<void(Kestrum_SceneManager&)> onNext) {
  // Back is the same for all the benches that use this, while what Next does is left to the
  // caller. The bar is added to a layer of the stack itself, and its listeners refer to that
  // stack.
  auto& stack = bench.add<Kestrum_SceneManager>();
  stack.getNavBarLayer()
      .add<KSWizardNavBar>(bench.frame, {.backListener = [&stack] { stack.previous(); },
                                         .nextListener = [&stack, onNext] { onNext(stack); },
                                         .titleGroup = stack.getTitleLayer()})
      .setY(STATUSBARH + bench.metrics.halfSafeAreaHeightFactor);
  return stack;
}

void feedEditor(Workbench& bench) {
  const std::string folder = "App-testappguid";
  ManifestController& document = bench.document;
  // The folder is made before the document is started on it. It has a fixed name, so a later run
  // finds what an earlier one saved.
  makeFolder(bench.frame.folders.documents / folder);
  document.start(folder);
  // A sample link is put in when slot 1 is empty, so that the selection in the next line has a
  // link to point at. One that is already there is kept, with the edits made to it.
  if (!document.getManifest().getLink(1)) document.getManifest().setLink(sampleFeedLink(), 1);
  document.indexSelected(1);
  document.setPhase(EditingPhase::TemplateDetails);

  auto& stack = addStack(bench, [&bench, &document](Kestrum_SceneManager& stack) {
    // Nothing is submitted until the scene reports that it is ready. Then the link is submitted,
    // then the index, and the save waits for the callback of the latter. The result of the save is
    // printed, whether it worked or not.
    stack.getScene()->isSceneReady([&bench, &document] {
      document.submitLink();
      document.submitIndex(bench, [&bench, &document] {
        // The editor stays on the screen, and needs a link to edit.
        document.indexSelected(1);
        document.ensureSaved(bench,
                             [&bench](bool saved) { bench.print(fmt::format("Link saved: {}", saved)); });
      });
    });
  });
  const double barHeight = bench.metrics.TOTALBARWITHSAFEAREA;
  auto& editor =
      stack.addScene(makeEditor({bench.screens.services, document, bench.screens.templateController,
                                 *document.getTemplateParameters(), 0, barHeight}));
  // The position is that of the editor's centre. Adding half its height to the bar's puts its top
  // edge exactly under the bar.
  editor.setPosition({bench.metrics.w, barHeight + editor.sceneHeight() / 2});

  const SceneTransition entry{.direction = SceneTransition::Direction::Forward, .finalScene = &editor};
  // The stack isn't started here, so the bench plays the entry itself: willEnter now and didEnter
  // after the delay. The timer keeps its own copy of the transition, as the local one is gone by
  // then.
  editor.willEnter(entry);
  bench.loop().after(editor, editorEntryDelay, [&editor, entry] { editor.didEnter(entry); });
}

void templateScene(Workbench& bench) {
  // The slot, the category and the template are chosen in the document before the controller is
  // told to load, and loading comes before showing. The category has to be the one the template
  // belongs to.
  bench.document.indexSelected(2);
  bench.document.categorySelected(TemplateCategory::Lists);
  bench.document.templateSelected("List_Events");
  bench.screens.templateController.loadTemplate();
  bench.screens.templateController.showTemplate();
}

void removeAndReloadMainController(Workbench& bench) {
  // The builder is entered first, so that there is a scene to come back to, and is then removed
  // while the editor covers it. The close click afterwards has to cope with its absence.
  bench.frame.scenes.goTo(sceneNames::builder);
  templateScene(bench);
  // Waiting 1.5 seconds lets the editor finish its entry. Without the wait the scene would be
  // removed in the middle of it.
  bench.loop().after(bench, editorShowTime, [&bench] {
    bench.frame.scenes.removeScene(sceneNames::builder);
    // In this phase Close leaves the editor altogether.
    bench.document.setPhase(EditingPhase::Specifications);
    bench.screens.templateController.navBarCloseClick();
  });
}

void homeScreen(Workbench& bench) {
  // load() hands back the screen, and the options are opened on that.
  bench.screens.homeScreenController.load().showOptions();
}

void pickerWithImages(Workbench& bench) {
  bench.frame.scenes.goTo(sceneNames::builder);
  // The overlay is shown on top of the builder, so the scene is changed first. A choice comes back
  // as the category's id and is just printed.
  AppCategoryOverlay::showOverlay(
      bench.frame,
      {.pickerListener = [&bench](const std::string& id) { bench.print("Category:", id); }, .id = "en"});
}

void newSceneManager(Workbench& bench) {
  // Next moves on without asking whether the scene is ready, unlike in the other two benches with
  // a stack.
  auto& stack = addStack(bench, [](Kestrum_SceneManager& stack) { stack.next(); });
  for (int number = 1; number <= demoSceneCount; ++number) {
    // The ids run from "step1" to "step7", and the title and the large figure carry the same
    // number, so a wrong order shows at once.
    auto& scene = stack.addScene(std::make_unique<Kestrum_Scene>(
        bench.screens.services, SceneOptions{.id = fmt::format("step{}", number)}));
    scene.setTitle(fmt::format("scene {}", number));
    scene.UILayer().add<Text>({.text = std::to_string(number),
                               .font = FONT1,
                               .size = demoNumberSize,
                               .at = bench.metrics.center()});
  }
  stack.start();
  // The scenes hold nothing to fill in, so the bench itself tells the bar that Next may be used.
  bench.frame.navBarNext.emit(NavBarState::Ready);
}

void loginAndRegistration(Workbench& bench) {
  bench.frame.scenes.goTo(sceneNames::login);
}

void iconAndSplash(Workbench& bench) {
  auto& stack = addStack(bench, [&bench](Kestrum_SceneManager& stack) {
    // Next reports readiness and stays where it is, as the stack holds this one step.
    stack.getScene()->isSceneReady([&bench] { bench.print("The step is ready"); });
  });
  // The step is looked up by its id, through the projection on WizardStep::id, rather than by its
  // index, so the wizard's order can change. The id has to be in the table, because the row is
  // dereferenced directly below.
  const auto row =
      std::ranges::find(wizardParameters, std::string_view(stepIds::iconAndBackground), &WizardStep::id);
  auto& step = stack.addScene(makeWizardStep(bench.screens.services, *row, {}));
  // The step gets its willEnter before the stack starts, with itself as the final scene and the
  // rest of the transition left at its defaults.
  step.willEnter({.finalScene = &step});
  stack.start();
}

using Needs = Bench::Needs;

// "template" goes without Needs::App because feedEditor starts the document on a folder of its
// own.
constexpr Bench benches[] = {
    {"template", "A feed's editor on a scene stack", feedEditor},
    {"templateScene", "The screen editor on an events list", templateScene, Needs::App},
    {"removeAndReloadMainController", "Returns from the editor to a builder that has been removed",
     removeAndReloadMainController, Needs::App},
    {"homeScreen", "The app's home menu", homeScreen, Needs::App},
    {"pickerWithImages", "The list of app categories", pickerWithImages},
    {"newSceneManager", "A scene stack of seven scenes", newSceneManager},
    {"Login_and_Registration", "The login scene", loginAndRegistration},
    {"icon_and_splash", "The wizard's step for the icon and the background", iconAndSplash, Needs::App},
};

}  // namespace

std::span<const Bench> screenBenches() {
  return benches;
}

}  // namespace zelvo
