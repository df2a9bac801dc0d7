/*
 * Draws one key in three layers: a disc, a translucent shade over it and a picture on top, which
 * is given the touch handling. Pressing only changes the shade's alpha, at once while the finger
 * is down and as a fade after the release.
 */
#include "screens/templates/actions/dial_button.h"

#include "base/text.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr Point middle{DialButton::side / 2, DialButton::side / 2};
constexpr double discRadius = 75;
constexpr Color pressedColor = colors::black.withAlpha(0.39);
constexpr Duration fadeTime = 300ms;

}  // namespace

DialButton::DialButton(Frame& frame, Options options) : Group(frame.stage, options.at) {
  add<Circle>({.radius = discRadius, .at = middle});
  auto& shade = add<Circle>({.radius = discRadius, .at = middle, .fill = pressedColor});
  shade.setAlpha(0);
  // The name enters the path as it is and the id in lower case, so "Pause" gives
  // inputNumberPause.png and key_pause.
  auto& picture = add<Image>({.file = "assets/images/Dial_Number/inputNumber" + options.name + ".png",
                              .size = Size{side, side},
                              .at = middle,
                              .id = "key_" + toLower(options.name)});

  const auto look = [&shade](bool pressed) {
    shade.cancelTransitions();
    shade.setAlpha(pressed ? 1 : 0);
  };
  const auto release = [&shade, look, onRelease = std::move(options.onRelease)] {
    // The shade lingers, so that even the quickest tap is seen.
    look(true);
    // look(true) has just cancelled any fade left from an earlier tap, so a second tap within 300
    // ms starts from the full shade again.
    animate(shade, {.alpha = 0, .time = fadeTime});
    callIfSet(onRelease);
  };
  buttonTouchHandle(frame, picture, {.onLook = look, .onRelease = release, .completionSound = Sound::Touch});
}

}  // namespace zelvo
