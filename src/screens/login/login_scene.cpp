/*
 * Puts the login form on a panel that waits above the screen, drops in when the scene is shown,
 * and then offers the form the keyboard. From there the form's model leads: its mode shows or
 * hides the back chevron, and its submission signal makes the form hop, fall and give way to the
 * builder scene.
 */
#include "screens/login/login_scene.h"

#include <algorithm>

#include "account/account.h"
#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "frame/touch_overlay.h"
#include "screens/login/login_widget.h"
#include "screens/stack/builder_params.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr double shadowHeight = 14;
constexpr double formY = 320;
constexpr Point chevronPosition{120, 70};
constexpr ButtonColors chevronColors{colors::white, colors::white.withAlpha(0.5)};
constexpr Size mapSize{940, 389};
constexpr double mapTop = 790;
constexpr double mapBand = 440;
constexpr double mapAlpha = 0.25;
constexpr Duration dropTime = 1600ms;
constexpr double hopHeight = 20;
constexpr Duration hopTime = 125ms;
constexpr double fallInScreens = 1.2;
constexpr Duration fallTime = 1000ms;

/// It starts above the screen.
Group& addPanel(Group& scene, const Metrics& metrics) {
  // The shadow hangs 14 below the panel, so the panel starts that much higher than its own height.
  // On a screen 1136 high it starts at -1150.
  auto& panel = scene.add<Group>(Point{0, -(metrics.H + shadowHeight)});
  panel.add<Image>({.file = "assets/images/navBarShadow.png",
                    .size = Size{metrics.W, shadowHeight},
                    .at = {0, metrics.H},
                    .anchor = anchors::topLeft});
  panel.add<Rectangle>({.size = metrics.size(), .anchor = anchors::topLeft, .fill = splashRGBColors});

  // Where a keyboard leaves it uncovered, the room under the form echoes the language scene.
  auto& backdrop = panel.add<Group>();
  // The map can reach below the screen. At a height of 1136 its top is the larger of 790 and 696,
  // so it would end at 1179, and the clip cuts off the last 43.
  backdrop.setClip(metrics.area());
  backdrop
      .add<Image>({.file = "assets/images/map.png",
                   .size = mapSize,
                   .at = {metrics.w, std::max(mapTop, metrics.H - mapBand)},
                   .anchor = anchors::top})
      .setAlpha(mapAlpha);
  return panel;
}

}  // namespace

LoginScene::LoginScene(Account& account)
    : Scene(account.frame.stage),
      frame_(account.frame),
      panel_(addPanel(*this, frame_.metrics)),
      form_(panel_.add<LoginWidget>(account)) {
  form_.setY(formY);
  addBackChevron();
  model().submission.connect(*this, [this](LoginMode mode) { leave(mode); });
}

FieldsController& LoginScene::model() const {
  return form_.model();
}

void LoginScene::addBackChevron() {
  auto& chevron = newFlatRoundedCornersButton(
      frame_, panel_,
      {.colors = chevronColors,
       .image = "assets/images/ahead.png",
       .imageOver = "assets/images/ahead-hover.png",
       .button = {.onRelease = [this] { form_.nextMode(); }, .at = chevronPosition, .id = "login_back"}});
  // Mirrors the pictures, so that the arrow points back.
  chevron.setScale(-1, 1);
  // The signal below reports only changes, so the first state is set by hand.
  chevron.setVisible(false);
  model().statusUpdate.connect(
      chevron, [&chevron](LoginMode mode) { chevron.setVisible(mode == LoginMode::Recovery); });
}

void LoginScene::didShow() {
  animate(panel_, {.y = 0, .time = dropTime}, Easing::OutExpo, [this] { form_.setKeyboardFocus(); });
}

void LoginScene::leave(LoginMode mode) {
  // The way out takes 125 + 1000 ms, during which a further tap mustn't reach the form.
  addTouchBlocker(*this);
  const BuilderParams params{.entry = mode == LoginMode::Registration ? BuilderEntry::Register
                                                                      : BuilderEntry::Login};
  // The fall is relative to the top of the hop, at 300. On a screen 1000 high it ends at 300 +
  // 1200 = 1500, well below the edge. The parameters are captured by value because this function
  // has returned by then.
  animate(
      form_,
      {{.y = formY - hopHeight, .time = hopTime, .easing = Easing::OutQuad},
       {.y = fallInScreens * frame_.metrics.H, .time = fallTime, .easing = Easing::InQuad, .relative = true}},
      {}, [this, params] { frame_.scenes.goTo(sceneNames::builder, params); });
}

}  // namespace zelvo
