/*
 * Lays out a map, a hint and a language picker, and waits for a choice. The choice removes the
 * hint, fades the map and, after a pause, goes to the onComplete parameter. Once hidden, the scene
 * has itself removed from the scene manager.
 */
#include "screens/language/splash_scene.h"

#include "account/account.h"
#include "account/outside_loader.h"
#include "engine/scene_manager.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/animated_logo.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "screens/language/map_band.h"
#include "widgets/panels/app_language_picker.h"

namespace zelvo {
namespace {

constexpr double pickerHeight = 444;
constexpr Size hintBand{contentWidth, 88};
constexpr Color hintBandColor = Color::hex(0x123F73);
constexpr double hintSize = 36;
constexpr Duration mapFadeTime = 600ms;
constexpr Duration pauseAfterChoice = 1000ms;
constexpr Duration removalDelay = 100ms;

}  // namespace

SplashScene::SplashScene(Account& account)
    : SceneWith(account.frame.stage), account_(account), frame_(account.frame) {}

void SplashScene::create() {
  const Metrics& metrics = frame_.metrics;
  newBlueprintBG(*this);
  add<AnimatedLogo>(metrics.center()).setVisible(false);
  auto& map = add<MapBand>(Point{metrics.W, (metrics.H - pickerHeight) / 2});
  // Half the band's height is 44, so its lower edge rests on the picker's top line, 444 above the
  // bottom.
  auto& hint = add<Group>(Point{metrics.w, metrics.H - pickerHeight - hintBand.height / 2});
  hint.add<Rectangle>({.size = hintBand, .fill = hintBandColor});
  hint.add<Text>({.text = frame_.trans("tap_your_language"), .font = FONT8, .size = hintSize});

  appLanguagePicker::create(frame_, *this, [this, &map, &hint](Language chosen) {
    hint.remove();
    animate(map, {.alpha = 0, .time = mapFadeTime}, {}, [&map] { map.remove(); });
    // The pause outlasts the map's fade of 600 ms, so the language is reported about 400 ms after
    // the map has gone.
    loop().after(*this, pauseAfterChoice, [this, chosen] { callIfSet(params().onComplete, chosen); });
  });
}

void SplashScene::willShow() {
  if (account_.loader) account_.loader->removeLaunchImage();
}

void SplashScene::didHide() {
  // The delay lets this callback return before the scene is removed.
  loop().after(*this, removalDelay, [this] { frame_.scenes.removeScene(sceneNames::language); });
}

}  // namespace zelvo
