/*
 * Turns the editing state held by the ManifestController into changes of scene, one scene for each
 * level. That state is changed first, and goToLevel() then shows the level it leads to. Done and
 * Close don't act at once: they ask the current scene for consent, and the guarded callback runs
 * submit() or close() when it comes. A row is edited in an overlay above the scene of its list,
 * while the manifest's level already stands one deeper. The way out ends in returnToWizard(),
 * which hands over to the builder and removes the levels.
 */
#include "screens/editor/main_template_controller.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "base/text.h"
#include "document/template_parameters.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "engine/touch_router.h"
#include "frame/effects.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/scene_names.h"
#include "screens/editor/nav_bar.h"
#include "screens/editor/record_editor_scene.h"
#include "screens/editor/template_scene.h"
#include "screens/home/home_screen_controller.h"
#include "screens/home/home_screen_menu.h"
#include "screens/stack/builder_params.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr Duration slideTime = 400ms;
constexpr Duration revealTime = 400ms;
constexpr double revealStartScale = 0.5;
constexpr double revealEndScale = 20;

}  // namespace

MainTemplateController::MainTemplateController(Services& services, HomeScreenController& homeScreen,
                                               EditorFactory makeEditor, IconSelectionType iconSelection)
    : services_(services),
      frame_(services.frame),
      manifestController_(services.account.manifestController),
      homeScreen_(homeScreen),
      makeEditor_(std::move(makeEditor)),
      iconSelection_(iconSelection) {
  SceneManager& scenes = frame_.scenes;
  // A change to the scene that is already shown makes it anew only if that scene derives from
  // RecreatedOnReentry. The hook is tied to scope_, so it doesn't outlive this controller.
  scenes.wrapChanges(scope_.lifetime(), [&scenes](SceneManager::ChangeRequest& request) {
    request.createsAgain = request.name == scenes.currentName() &&
                           dynamic_cast<const RecreatedOnReentry*>(scenes.current()) != nullptr;
  });
}

TemplateScene& MainTemplateController::currentScene() const {
  auto* scene = dynamic_cast<TemplateScene*>(frame_.scenes.current());
  if (!scene) throw std::logic_error("the screen editor isn't open");
  return *scene;
}

void MainTemplateController::loadTemplate() {
  const int level = manifestController_.getLevel();
  // Keeps the highest count, since clearScenes() must find every level: loading level 1 makes it
  // 2, and loading level 0 again leaves it at 2.
  levels_ = std::max(levels_, level + 1);
  frame_.scenes.define(sceneNames::level(level), [this, level] {
    return std::make_unique<TemplateScene>(
        services_, *this,
        TemplateSceneOptions{level, homeScreen_.getLabelLength(), makeEditor_, iconSelection_});
  });
  frame_.scenes.preload(sceneNames::level(level));
}

void MainTemplateController::showTemplate() {
  loadTemplate();
  const int level = manifestController_.getLevel();
  const TemplateEntry* entry = manifestController_.getTemplateParameters();
  if (entry) {
    manifestController_.categorySelected(entry->category);
    manifestController_.templateSelected(entry->id);
  }
  // The scene that is being left must be pictured before goToLevel(), while it is still the
  // current one.
  if (level > 0) currentScene().captureScreenAsOverlay();
  const auto animation = level > 0 ? EditorAnimation::FromRight : EditorAnimation::FadeInAndFromTop;
  goToLevel(level, {animation, entry, entry != nullptr});
}

void MainTemplateController::goToLevel(int level, const LevelSceneParams& params) {
  // Consent that is still awaited for the old level must not act on the new one.
  leaving_.end();
  const bool slides = params.animation == EditorAnimation::FromRight;
  frame_.scenes.goTo(sceneNames::level(level), params,
                     {slides ? SceneEffect::FromRight : SceneEffect::None, slideTime});
  // Neither level has the back key during the slide, and it must not offer to quit.
  if (slides) frame_.loop.after(scope_, slideTime + Loop::frameInterval, blockInput(frame_, scope_));
}

void MainTemplateController::templatePreSelected(const TemplateEntry& entry) {
  if (!manifestController_.getLink()->icon()) currentScene().refreshBar(entry.icon());
}

void MainTemplateController::mainTemplateSelected(const TemplateEntry& entry) {
  manifestController_.categorySelected(entry.category);
  manifestController_.templateSelected(entry.id);
  // A link that has its own icon keeps it, but the icon of a YouTube template replaces it.
  if (!manifestController_.getLink()->icon() || TemplateParameters::isYouTubeIcon(entry.icon())) {
    setLinkIcon(entry.icon());
  }
  goToLevel(manifestController_.getLevel(), {EditorAnimation::ZoomTemplateIn, &entry, true});
}

std::shared_ptr<Link> MainTemplateController::shownLink() const {
  const auto parent = manifestController_.getPreviousLink();
  return parent ? parent : manifestController_.getLink();
}

void MainTemplateController::setLinkLabel(const std::string& label) {
  if (const auto link = shownLink()) link->setLabel(trim(label));
}

void MainTemplateController::setLinkIcon(const std::optional<IconData>& icon) {
  if (const auto link = manifestController_.getLink()) link->setIcon(icon);
}

// True means only that the request was taken: the editor may consent later or not at all. The link
// is checked at level 0 alone, and on false the scene lets the bar ask for the label.
bool MainTemplateController::navBarDoneClick(Point at) {
  if (manifestController_.getLevel() == 0 && !manifestController_.getLink()->ready()) return false;
  // The restart drops an earlier Done or Close that still waits, so at most one of them is carried
  // out.
  currentScene().isSceneReady(leaving_.restart().guard([this, at] { submit(at); }), LeaveMode::Submit);
  return true;
}

void MainTemplateController::submit(Point at) {
  // A second finger that rests on a row would open it in a level that has been left.
  frame_.stage.touches().cancelAll();
  frame_.audioController.play(Sound::Next);
  manifestController_.submitLink();
  if (manifestController_.getLevel() > 0) return listBack();
  // While pictures are still uploading, the back key would drop what the user has just confirmed.
  frame_.keyController.keyInAction(leaving_);
  manifestController_.submitIndex(scope_, [this, at] {
    returnToWizard(at);
    // It goes once the document is on disk, and not at all if it can't be saved.
    services_.account.APPSLIST.SetAppManifest();
  });
}

void MainTemplateController::navBarCloseClick() {
  currentScene().isSceneReady(leaving_.restart().guard([this] { close(); }), LeaveMode::Close);
}

// Each call goes one step out. The phase is tested before the level, so in a row's screen at level
// 1 Close first leaves the editor for the picker, and only later returns to the list.
void MainTemplateController::close() {
  frame_.stage.touches().cancelAll();
  const int level = manifestController_.getLevel();
  if (manifestController_.getPhase() == EditingPhase::TemplateDetails) {
    // Read before the template is discarded, as the picker needs the entry to open its category
    // again.
    const TemplateEntry* entry = manifestController_.getTemplateParameters();
    manifestController_.discardTemplate();
    setLinkIcon({});
    goToLevel(level, {EditorAnimation::ZoomTemplateOut, entry});
  } else if (manifestController_.getPhase() == EditingPhase::Selection) {
    currentScene().back();
  } else if (level > 0) {
    manifestController_.reloadLinkData();
    listBack();
  } else {
    frame_.audioController.play(Sound::Back);
    returnToWizard({});
  }
}

void MainTemplateController::newRow() {
  // The manifest must open the row first, as the overlay takes its template and isNew from that
  // state.
  manifestController_.newRow();
  showListOverlay(true);
}

void MainTemplateController::rowSelected(int row) {
  manifestController_.rowSelected(row);
  showListOverlay(true);
}

void MainTemplateController::submitRow() {
  frame_.audioController.play(Sound::Next);
  manifestController_.submitRow();
  hideListOverlay();
}

void MainTemplateController::discardRowChanges() {
  manifestController_.discardRowChanges();
  hideListOverlay();
}

void MainTemplateController::showListOverlay(bool slidesIn) {
  // The open row is one level deeper than its list, so the list's template is that of the previous
  // level. It must not be null, as its category is read below.
  const TemplateEntry* entry = manifestController_.getPreviousLevelTemplateParameters();
  frame_.scenes.showOverlay(sceneNames::recordEditor,
                            RecordEditorParams{.templateParams = entry,
                                               .slidesIn = slidesIn,
                                               .isNew = manifestController_.isNewRecord(),
                                               .isList = entry->category != TemplateCategory::Others});
}

void MainTemplateController::hideListOverlay() {
  auto& recordEditor = dynamic_cast<RecordEditorScene&>(*frame_.scenes.overlay());
  // A second Save or Close during the slide would drop the level of the list itself.
  blockInput(frame_, recordEditor);
  recordEditor.hideOverlay([this] {
    // The level is read only now: the row has been submitted or dropped, so it is the list's own
    // again, unlike in listBack().
    goToLevel(manifestController_.getLevel(),
              {.entry = manifestController_.getTemplateParameters(), .templateOnScreen = true});
  });
}

void MainTemplateController::listBack() {
  manifestController_.setPhase(EditingPhase::Specifications);
  // Comes before the change of scene, while the row's screen is still the one on display.
  captureDisplayWithAnimation(frame_, slideTime, Sound::SlideRight);
  // The row stays open, so the manifest's level isn't lowered: from level 1 this shows the scene
  // of level 0, and the record editor is then put back over it.
  goToLevel(manifestController_.getLevel() - 1,
            {.entry = manifestController_.getPreviousLevelTemplateParameters(), .templateOnScreen = true});
  showListOverlay(false);
}

void MainTemplateController::returnToWizard(std::optional<Point> revealFrom) {
  // No slot is selected any more while a return is under way.
  const int slot = manifestController_.getIndex();
  if (slot == 0) return;
  TemplateScene& scene = currentScene();
  leaving_.end();
  scene.leave();
  manifestController_.clearReferences();

  HomeScreenMenu& menu = homeScreen_.load();
  menu.showOptions();
  menu.releaseBackKey();
  blockInput(frame_, scene);

  const auto finish = [this, slot, &menu] {
    menu.setMask({});
    // The builder is shown before the levels are removed, so that the removal doesn't hit the
    // current scene.
    frame_.scenes.goTo(sceneNames::builder, BuilderParams{BuilderEntry::BackFromTemplate, slot, menu});
    clearScenes();
  };
  if (revealFrom) {
    menu.setMask(
        Mask{.picture = "assets/masks/mask-circle-small.png", .at = *revealFrom, .scale = revealStartScale});
    animate(menu, {.maskScale = revealEndScale, .time = revealTime}, {}, finish);
  } else {
    menu.setVisible(false);
    // The menu stays hidden until the scene has faded. The guard drops the callback if the menu
    // has gone by then, as the callback refers to it.
    scene.fadeOut(menu.lifetime().guard([slot, &menu, finish] {
      menu.setVisible(true);
      menu.zoomOutAnimation(slot, finish);
    }));
  }
}

void MainTemplateController::clearScenes() {
  // The deepest level goes first: with levels_ at 2, this removes level 1, then level 0, and ends
  // at 0, ready for the next screen.
  for (; levels_ > 0; --levels_) frame_.scenes.removeScene(sceneNames::level(levels_ - 1));
}

}  // namespace zelvo
