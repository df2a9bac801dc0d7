#include "screens/templates/lists/list_overlay.h"

#include "account/account.h"
#include "document/manifest_controller.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/touch_overlay.h"
#include "frame/tutorial.h"
#include "screens/editor/editor_motion.h"
#include "screens/editor/screen_editing.h"
#include "screens/templates/lists/record_form.h"
#include "widgets/buttons/buttons.h"
#include "widgets/fields/list_style_input.h"

namespace zelvo {
namespace {

constexpr double panelLeft = contentWidth - OVERLAYWIDTH;
constexpr double overhang = ListStyleInput::overhang;
constexpr double shadowWidth = 14;
constexpr Color shadowColor = Color::grey(0.35, 0.7);
constexpr double slideDistance = OVERLAYWIDTH + shadowWidth;
constexpr Duration slideOutTime = 400ms;

constexpr double headerHeight = 90;
constexpr Size backButtonSize{80, 80};
constexpr ButtonColors backButtonColors{Color::grey(0.3), Color::grey(0.6)};

constexpr double saveHeight = 130;
constexpr double saveFontSize = 41;
constexpr Duration saveMoveTime = 350ms;
/// The keyboard may only be passing to the next field.
constexpr Duration saveReturnDelay = 200ms;
/// An iPhone's keyboard is lower than the height that is allowed for it.
constexpr double iPhoneKeyboardShare = 0.8;
constexpr int okButton = 1;

}  // namespace

ListOverlay::ListOverlay(Account& account, ScreenEditing& controller)
    : RecordEditorScene(account.frame.stage),
      account_(account),
      frame_(account.frame),
      controller_(controller) {}

void ListOverlay::create() {
  record_ = account_.manifestController.getRecord();
  hasNestedScreen_ = !account_.manifestController.getLink()->isEmpty();
  startY_ = frame_.metrics.H - frame_.metrics.halfSafeAreaHeightFactor;
  addBackground();
  addBackButton();
  addForm();
  addSaveButton();
}

void ListOverlay::addBackground() {
  const double height = frame_.metrics.H;
  add<TouchOverlay>(frame_, {.box = Rect{0, 0, panelLeft, height},
                             .onRelease = [this] { unlessTyping([this] { close(); }); },
                             .id = "record_outside"})
      .toBack();
  panel_.add<Rectangle>(
      {.size = {shadowWidth, height},
       .at = {panelLeft, 0},
       .anchor = anchors::topRight,
       .gradient = Gradient{shadowColor.withAlpha(0), shadowColor, Gradient::Direction::Right}});
  panel_.add<TouchOverlay>(frame_, {.box = Rect{panelLeft, 0, OVERLAYWIDTH + overhang, height},
                                    .color = ListStyleInput::lineColor,
                                    .onRelease = [this] { form_->dismissKeyboard(); }});
}

void ListOverlay::addBackButton() {
  const Point center{panelLeft + backButtonSize.width / 2,
                     headerHeight / 2 + frame_.metrics.halfSafeAreaHeightFactor};
  newButtonWithImage(frame_, panel_,
                     {.image = "assets/images/chevronWhite.png",
                      .colors = backButtonColors,
                      .size = backButtonSize,
                      .button = {.onRelease = [this] { isSceneReady([this] { close(); }); },
                                 .completionSound = Sound::Back,
                                 .at = center,
                                 .id = "record_back"}})
      .setRotation(180);
}

void ListOverlay::addForm() {
  const double top = headerHeight + frame_.metrics.halfSafeAreaHeightFactor;
  form_ = &panel_.add<RecordForm>(account_,
                                  {.entry = *params().templateParams,
                                   .frame = {panelLeft, top, OVERLAYWIDTH, startY_ - saveHeight - top}});
  form_->userInput.connect(*this, [this](const FieldEvent& event) { followKeyboard(event); });
  form_->stored.connect(*this, [this] {
    changed_ = true;
    showSaveable();
  });
  form_->linkToReleased.connect(*this, [this] { unlessTyping([this] { controller_.openNestedScreen(); }); });
}

void ListOverlay::addSaveButton() {
  saveBar_ = &panel_.add<Group>(Point{contentWidth, startY_});
  // Under the button too, because a disabled button lets touches through.
  saveStrip_ = &saveBar_->add<TouchOverlay>(
      frame_, {.box = Rect{-OVERLAYWIDTH, -saveHeight, OVERLAYWIDTH + overhang, saveHeight},
               .onRelease = [this] { form_->dismissKeyboard(); }});
  saveButton_ = &newFlatSquareButton(
      frame_, *saveBar_,
      {.text = frame_.trans(params().isList ? "save_record" : "save"),
       .fontSize = saveFontSize,
       .width = OVERLAYWIDTH,
       .height = saveHeight,
       .button = {
           .onRelease = [this] { controller_.submitRow(); }, .anchor = anchors::bottomRight, .id = "save"}});
}

void ListOverlay::willShow() {
  showSaveable();
  frame_.keyController.setBack(*this, [this] { close(); });
  frame_.keyController.resetKeyAction();
}

void ListOverlay::didShow() {
  const auto explain = [this] {
    if (params().isNew) frame_.tutorial.playTutorial(*this, "SaveRecord");
  };
  if (!params().slidesIn) {
    // The row's own screen may have changed.
    changed_ = true;
    return explain();
  }
  frame_.audioController.play(Sound::LeftPanel);
  panel_.setX(slideDistance);
  animate(panel_,
          {{.x = -0.1 * slideDistance, .time = 250ms},
           {.x = 0.011 * slideDistance, .time = 125ms},
           {.x = 0, .time = 75ms}},
          Easing::InOutQuad, [release = blockInput(frame_, *this), explain] {
            release();
            explain();
          });
}

void ListOverlay::isSceneReady(Callback proceed) {
  form_->hideKeyboard(*this, std::move(proceed));
}

void ListOverlay::hideOverlay(Callback done) {
  form_->dismissKeyboard();
  panel_.cancelTransitions();
  animate(panel_, {.x = slideDistance, .time = slideOutTime}, Easing::InQuad, std::move(done));
}

void ListOverlay::showSaveable() {
  const bool saveable = record_->ready() && (params().isList || hasNestedScreen_);
  saveButton_->setEnabled(saveable);
  saveStrip_->setFill(
      SquareButtonOptions().colors.of(saveable ? ButtonState::Default : ButtonState::Disabled));
}

void ListOverlay::followKeyboard(const FieldEvent& event) {
  if (event.phase == InputPhase::Ended) {
    saveBar_->cancelTransitions();
    animate(*saveBar_, {.y = startY_, .time = saveMoveTime, .delay = saveReturnDelay});
  } else if (event.phase == InputPhase::Began && event.kind != FieldKind::ImageField &&
             event.kind != FieldKind::IconField) {
    saveBar_->cancelTransitions();
    animate(*saveBar_, {.y = raisedSaveButtonY(), .time = saveMoveTime});
    form_->keepAbove(event.input, raisedSaveButtonY() - saveHeight);
  }
}

double ListOverlay::raisedSaveButtonY() const {
  const Device& device = frame_.device;
  const bool isDenseIPhone = device.isApple && !device.is_iPad && device.isRetinaDisplay;
  return frame_.metrics.H - device.keyboardHeight * (isDenseIPhone ? iPhoneKeyboardShare : 1);
}

void ListOverlay::unlessTyping(const Callback& action) {
  form_->isKeyboardFocus() ? form_->dismissKeyboard() : action();
}

void ListOverlay::close() {
  if (!changed_ || !record_->ready()) return controller_.discardRowChanges();
  frame_.showTranslatedAlert(*this, "alert_302", {.buttons = {"ok", "cancel"}}, [this](int button) {
    frame_.keyController.resetKeyAction();
    if (button == okButton) controller_.discardRowChanges();
  });
}

}  // namespace zelvo
