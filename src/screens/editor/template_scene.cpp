/*
 * Shows one level of the screen editor: the bar, and below it either the picker or the editor,
 * which share content_. What the bar emits goes to the controller, and a change of scene comes
 * back as new params, from which willShow() picks the view and its animation. didShow() then
 * starts what must wait for the end of the slide and takes the back key. willHide() gives it up
 * when another scene comes, and leave() when the screen editor is left for the home menu.
 */
#include "screens/editor/template_scene.h"

#include "account/account.h"
#include "base/text.h"
#include "document/list_record.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "screens/editor/icon_selection_bar.h"
#include "screens/editor/main_template_controller.h"
#include "screens/editor/template_selection.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr double topBarHeight = 120;
constexpr double nestedBarHeight = 90;
constexpr std::size_t backTextLength = 25;

}  // namespace

TemplateScene::TemplateScene(Services& services, MainTemplateController& controller,
                             const TemplateSceneOptions& options)
    : SceneWith(services.frame.stage),
      services_(services),
      frame_(services.frame),
      manifestController_(services.account.manifestController),
      controller_(controller),
      level_(options.level),
      iconSelection_(options.iconSelection),
      barHeight_((level_ > 0 ? nestedBarHeight : topBarHeight) + frame_.metrics.halfSafeAreaHeightFactor),
      background_(add<Rectangle>({.size = frame_.metrics.size(),
                                  .anchor = anchors::topLeft,
                                  .fill = manifestController_.getManifest().appColor()})),
      content_(add<Group>(Point{0, barHeight_})),
      picker_(content_.add<TemplateSelection>(frame_, controller, manifestController_,
                                              frame_.metrics.H - barHeight_)),
      bar_(add<NavBar>(frame_, {.height = barHeight_ + 1,
                                .isList = level_ > 0,
                                .color = background_.fill(),
                                .labelLength = options.labelLength,
                                .iconSelection = iconSelection_})),
      view_(frame_, content_, options.makeEditor) {
  background_.makeModal();
  // The clip is in content_'s own coordinates, so it starts at the bar's lower edge and ends at
  // the bottom of the screen.
  content_.setClip(Rect{0, 0, Metrics::W, frame_.metrics.H - barHeight_});
  connectBar();
}

void TemplateScene::connectBar() {
  bar_.doneClicked.connect(*this, [this](Point at) {
    if (!controller_.navBarDoneClick(at)) bar_.askForLabel();
  });
  bar_.closeClicked.connect(*this, [this] { controller_.navBarCloseClick(); });
  bar_.labelChanged.connect(*this, [this](const std::string& label) { controller_.setLinkLabel(label); });
  bar_.iconChanged.connect(*this, [this](const IconData& icon) { controller_.setLinkIcon(icon); });
  bar_.iconPanelMoved.connect(*this, [this](bool open) {
    makeRoomForIcons(open);
    // A panel that is closed with no icon selected leaves the link its own.
    if (!open) refreshBar();
  });
}

void TemplateScene::makeRoomForIcons(bool open) {
  if (iconSelection_ == IconSelectionType::Keyboard) {
    return open ? view_.decreaseWebViewHeight() : view_.resetWebView();
  }
  // A slide that is still under way is stopped first, or two would move content_ at once. With
  // barHeight_ at 160, it goes from 160 to 320 and back.
  content_.cancelTransitions();
  animate(content_, {.y = open ? 2 * barHeight_ : barHeight_, .time = IconSelectionBar::slideTime});
}

void TemplateScene::refreshBar(const std::optional<IconData>& icon) {
  // The icon panel may close after the editor has been left, when there is no link any more.
  const auto link = controller_.shownLink();
  if (level_ > 0 || !link) return;
  // An icon that is passed in is only shown, not stored in the link.
  bar_.refresh(icon ? icon : link->icon(), link->label().value_or(""));
}

std::string TemplateScene::backText() const {
  std::string label = manifestController_.getRecord()->getLabel();
  if (label.empty()) {
    const bool isButton = manifestController_.getPreviousCategory() == TemplateCategory::Others;
    label = frame_.trans(isButton ? "label_missing" : "row_label_missing");
  }
  return trimToLimit(label, backTextLength);
}

void TemplateScene::willShow() {
  const EditorAnimation animation = params().animation;
  // The picture served the slide away from this level, which is now shown live again.
  if (capture_) capture_->remove();
  frame_.keyController.resetKeyAction();

  // Only a level's record editor changes its row, so the text holds until the level is entered again.
  if (animation == EditorAnimation::FromRight) {
    frame_.audioController.play(Sound::SlideLeft);
    bar_.setBackText(backText());
  }
  refreshBar();
  // Comes before the editor is shown, so that an editor that is complete at entry can offer Done
  // after this.
  bar_.withdrawDone();

  if (animation == EditorAnimation::FadeIn) {
    content_.setAlpha(0);
    animate(content_, {.alpha = 1, .time = levelFadeTime, .delay = levelFadeTime});
  }
  // The content appears after the bar. With FadeIn its own fade is delayed by the same
  // levelFadeTime, so it starts as the content becomes visible.
  if (animation == EditorAnimation::FadeIn || animation == EditorAnimation::FadeInAndFromTop) {
    bar_.setAlpha(0);
    content_.setVisible(false);
    animate(bar_, {.alpha = 1, .time = levelFadeTime}, {}, [this] { content_.setVisible(true); });
  }
  params().templateOnScreen ? showEditor() : showPicker();
  frame_.raiseBottomNavBarOverlay();
}

void TemplateScene::showEditor() {
  // The entry is dereferenced here, so templateOnScreen may be set only along with an entry.
  view_.loadTemplate({services_, manifestController_, controller_, *params().entry, level_, barHeight_});
  // Only the zoom in needs the picker behind it, and the callback below hides it at the end.
  picker_.setVisible(params().animation == EditorAnimation::ZoomTemplateIn);
  view_.showTemplate(params().animation, picker_.getSelectedThumbnail(),
                     [this] { picker_.setVisible(false); });
}

void TemplateScene::showPicker() {
  picker_.setVisible(true);
  params().entry ? picker_.setCategory(*params().entry) : picker_.clear();
  if (params().animation == EditorAnimation::FadeInAndFromTop) picker_.dropIn();
  view_.hideTemplate(params().animation, picker_.getSelectedThumbnail());
}

void TemplateScene::didShow() {
  // An editor that slides in with its level is entered only now, when the slide is over.
  if (params().animation == EditorAnimation::FromRight) view_.enterScene();
  frame_.keyController.setBack(backKey_.restart(), [this] { controller_.navBarCloseClick(); });
}

void TemplateScene::willHide() {
  picker_.stopChoosing();
  view_.exitScene();
  backKey_.end();
  // The picture taken before the change stands in for this level during the slide.
  if (capture_) capture_->setVisible(true);
}

void TemplateScene::leave() {
  picker_.stopChoosing();
  // Called without exitScene(), and the scene itself stays on the screen while it fades or the
  // menu is revealed over it.
  view_.didExitScene();
  backKey_.end();
}

void TemplateScene::captureScreenAsOverlay() {
  if (capture_) capture_->remove();
  const Rect area = frame_.metrics.area();
  capture_ = add<Image>({.bitmap = stage().capture(area), .size = area.size(), .at = area.center()});
  capture_->setVisible(false);
}

void TemplateScene::back() {
  picker_.cancelTemplate();
}

void TemplateScene::fadeOut(Callback done) {
  animate(content_, {.alpha = 0, .time = levelFadeTime});
  // The bar starts to fade when the content has gone, so done runs after twice levelFadeTime.
  animate(bar_, {.alpha = 0, .time = levelFadeTime, .delay = levelFadeTime}, {}, std::move(done));
}

}  // namespace zelvo
