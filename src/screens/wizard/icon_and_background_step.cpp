/*
 * Shows the background and the icon as previews on a phone frame and keeps one State for each,
 * which decides what has to be sent on going on. Entering the scene sets both states from the
 * document and the apps list; from then on the panel's signals change them through setPicture().
 * isSceneReady() chains sendBackground(), sendIcon() and proceed as callbacks, so a failed upload
 * stops the chain by not calling the next link. Work that belongs to one stay hangs on visit_, the
 * stored background's thumbnail on thumbnail_, and the loading gear on sending_.
 */
#include "screens/wizard/icon_and_background_step.h"

#include <algorithm>

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/loading_gear.h"
#include "frame/touch_handlers.h"
#include "frame/tutorial.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

// From the phone's centre.
constexpr Point arrowCenter{0, -25};
constexpr Point iconCenter{0, 310};
/// So that the icon fits between the phone's screen and its outline.
constexpr double iconScale = 0.8;

constexpr Size backgroundPreviewSize{326, 491};
constexpr Size iconPreviewSize{158, 158};
constexpr Size iconTouchSize{160, 160};
constexpr double iconRadius = 28;
constexpr Color pressedColor = colors::white.withAlpha(0.4);

// Comes to 2 * 422 = 844; sendBackground() puts it into the crop's width before the upload.
constexpr int backgroundUploadWidth = 2 * PicturePanel::backgroundSize.width;
constexpr int backgroundThumbnailWidth = backgroundPreviewSize.width;

constexpr Duration fadeTime = 200ms;
constexpr Duration tutorialDelay = 300ms;

Group& addWindow(Group& parent, Point center, Size size) {
  auto& window = parent.add<Group>(center);
  window.setClip(Rect::centeredOn({}, size));
  return window;
}

}  // namespace

// Members are initialised in the header's order. addBackgroundWindow() adds to backgroundGroup_,
// so that one must stay declared ahead of background_.
IconAndBackgroundStep::IconAndBackgroundStep(Services& services, const WizardStep& row)
    : StepScene(services, row, {.dummyOptionsBar = false}),
      phone_(addPhoneFrame()),
      backgroundGroup_(addPhoneGroup(UIBottomStaticLayer())),
      arrow_(backgroundGroup_.add<Image>(
          {.file = "assets/images/BackgroundSelectionArrow.png", .at = arrowCenter})),
      background_{addBackgroundWindow()},
      icon_{addIconWindow()},
      panel_(optionsBarLayer().add<PicturePanel>(frame())) {
  backgroundGroup_.setAlpha(0);
  panel_.cropped.connect(*this, [this](PictureTarget target) {
    setPicture(target, State::Modified, PicturePanel::cropFile(target));
  });
  panel_.removed.connect(*this, [this](PictureTarget target) { setPicture(target, State::Deleted); });
  panel_.finished.connect(*this, [this] {
    // The exchange clears the flag, so an icon panel opened by the tutorial continues it once,
    // however often the panel finishes later.
    if (!std::exchange(continuesTutorial_, false)) return;
    loop().after(visit_, tutorialDelay, [this] { frame().tutorial.playTutorial(visit_, "background"); });
  });
}

Group& IconAndBackgroundStep::addBackgroundWindow() {
  Group& window = addWindow(backgroundGroup_, phoneScreen.center(), backgroundPreviewSize);
  addTouchArea(backgroundGroup_, PictureTarget::Background, phoneScreen, 0, "select_background");
  return window;
}

Group& IconAndBackgroundStep::addIconWindow() {
  auto& group = addPhoneGroup(UILayer()).add<Group>(iconCenter);
  // The scale applies to everything in the group: the window of 158 units takes 158 * 0.8 = 126.4
  // of the parent's. setPicture() empties only that window, so the pictures beside it stay.
  group.setScale(iconScale);
  group.add<Image>({.file = "assets/images/emptyIcon.png"});
  Group& window = addWindow(group, {}, iconPreviewSize);
  window.setMask(Mask{.picture = "assets/masks/mask-icon.png", .size = iconPreviewSize});
  group.add<Image>({.file = "assets/images/selectIcon.png"});
  addTouchArea(group, PictureTarget::Icon, Rect::centeredOn({}, iconTouchSize), iconRadius, "select_icon");
  return window;
}

void IconAndBackgroundStep::addTouchArea(Group& parent, PictureTarget target, const Rect& box, double radius,
                                         std::string id) {
  auto& area = parent.add<Rectangle>({.size = box.size(),
                                      .radius = radius,
                                      .at = box.center(),
                                      .fill = colors::transparent,
                                      .id = std::move(id)});
  buttonTouchHandle(
      frame(), area,
      {.onLook = [&area](bool pressed) { area.setFill(pressed ? pressedColor : colors::transparent); },
       .isEnabled = [this] { return takesTouches_; },
       .onRelease = [this, target] { select(target); }});
}

void IconAndBackgroundStep::willEnterScene(const SceneTransition&) {
  visit_.restart();
  const auto background = manifest().backgroundImage();
  setPicture(PictureTarget::Background, background ? State::UserDefined : State::Empty);
  if (background) {
    // The load has to start after the setPicture() call above, which ends thumbnail_ and would
    // cancel it. If no file arrives, the state is still UserDefined, so the background can be
    // removed although no preview shows.
    background->getThumbnail(services().account.images, thumbnail_.restart(), {.displaySpinner = false},
                             [this](std::optional<Filetable> file) {
                               setPicture(PictureTarget::Background, State::UserDefined, file);
                             });
  }
  // Only an icon that verifyIcon() reports as the user's counts as a picture. Without an app, or
  // with another icon, the state is Empty and select() offers no removal.
  if (const App* app = apps().getApp(); app && app->verifyIcon() == IconState::User) {
    setPicture(PictureTarget::Icon, State::UserDefined, app->getIconThumbnail());
  } else {
    setPicture(PictureTarget::Icon, State::Empty);
  }

  phone_.setVisible(true);
  frame().tutorial.dismissed.connect(visit_, [this](const std::string& screen) {
    if (screen == "Splash") select(PictureTarget::Background);
    if (screen != "Icon") return;
    continuesTutorial_ = true;
    select(PictureTarget::Icon);
  });
}

void IconAndBackgroundStep::enterScene(const SceneTransition&) {
  frame().navBarNext.emit(NavBarState::Ready);
  // Touches count only once the fade has ended; willExitScene() turns them off before it starts
  // the fade out.
  fadeBackground(1, [this] { takesTouches_ = true; });
}

void IconAndBackgroundStep::willExitScene(const SceneTransition&) {
  visit_.end();
  sending_.end();
  phone_.setVisible(false);
  takesTouches_ = false;
  fadeBackground(0);
}

void IconAndBackgroundStep::fadeBackground(double alpha, Callback done) {
  backgroundGroup_.cancelTransitions();
  animate(backgroundGroup_, {.alpha = alpha, .time = fadeTime}, {}, std::move(done));
}

void IconAndBackgroundStep::select(PictureTarget target) {
  const State state = picture(target).state;
  panel_.open(target, state == State::UserDefined || state == State::Modified);
}

void IconAndBackgroundStep::setPicture(PictureTarget target, State state,
                                       const std::optional<Filetable>& file) {
  Picture& changed = picture(target);
  changed.state = state;
  changed.window.removeChildren();

  const auto path = file ? frame().folders.pathOf(*file) : std::nullopt;
  const auto bitmap = path ? Bitmap::load(*path) : std::nullopt;
  if (bitmap) {
    // A background may have been cropped to another shape, so it covers the window instead of stretching.
    auto& preview = changed.window.add<Image>(
        {.bitmap = bitmap, .id = target == PictureTarget::Icon ? "icon_preview" : "background_preview"});
    // The larger factor makes both sides reach the window's edges. A bitmap of 422 by 640 in the
    // window of 326 by 491 gives 0.773 and 0.767; with 0.773 it becomes 326 by about 494, and the
    // clip cuts off the rest.
    preview.setScale(
        std::max(changed.window.width() / preview.width(), changed.window.height() / preview.height()));
  }
  if (target == PictureTarget::Background) {
    // A stored thumbnail that is still on its way mustn't replace what the user has chosen since.
    thumbnail_.end();
    // This goes by the bitmap and not by the state, so the arrow also shows while a stored
    // thumbnail is loading or when its file can't be read.
    arrow_.setVisible(!bitmap);
  }
}

void IconAndBackgroundStep::isSceneReady(Callback proceed) {
  // A gear means that an upload is running, so a second Next is dropped instead of sending the
  // pictures twice. In both cases proceed is never called for this request.
  if (!visit_.alive() || gear_) return;
  sendBackground([this, proceed = std::move(proceed)] {
    sendIcon([this, proceed] { gear_ ? gear_->hide(visit_.lifetime().guard(proceed)) : proceed(); });
  });
}

/// After a failure the step stays as it is, so that Next tries again.
void IconAndBackgroundStep::sendBackground(Callback next) {
  // Removal needs no upload: the document just loses its image, and as the state isn't Modified,
  // next() follows at once.
  if (background_.state == State::Deleted) {
    manifest().setBackgroundImage(std::nullopt);
    apps().touchApp();
  }
  if (background_.state != State::Modified) return next();

  showGear();
  Filetable crop = PicturePanel::cropFile(PictureTarget::Background);
  crop.width = backgroundUploadWidth;
  frame().imageUtility.uploadAndSetSplashScreen(
      services().account.images, visit_,
      {.source = crop, .thumbnailWidth = backgroundThumbnailWidth, .uploadName = crop.filename},
      [this, next = std::move(next)](std::optional<UploadedImage> uploaded) {
        if (!uploaded) return sending_.end();
        manifest().setBackgroundImage(uploaded->image);
        // It isn't sent again when the icon fails.
        background_.state = State::UserDefined;
        apps().touchApp(uploaded->result.lastUpdatedUtc);
        next();
      });
}

/// The crop would be lost if the wizard went on without it. A failed reset costs no work.
void IconAndBackgroundStep::sendIcon(Callback next) {
  if (icon_.state == State::Modified) {
    showGear();
    apps().setIcon(PicturePanel::cropFile(PictureTarget::Icon), visit_,
                   [this, next](bool sent) { sent ? next() : sending_.end(); });
  } else if (icon_.state == State::Deleted) {
    apps().resetIcon(visit_, [next](bool) { next(); });
  } else {
    next();
  }
}

void IconAndBackgroundStep::showGear() {
  // Both uploads share one gear. Restarting sending_ for the icon would end the lifetime that the
  // background's gear was given, so a gear that is there is kept.
  if (!gear_) gear_ = showLoadingGear(frame(), sending_.restart());
}

}  // namespace zelvo
