// The effects that carry the eye from one screen to the next. The zooms block touches while they run.
#pragma once

#include "base/color.h"
#include "engine/easing.h"
#include "engine/node.h"
#include "frame/audio_controller.h"

namespace zelvo {

class Text;
struct Frame;

struct SlideOptions {
  enum class Direction { Left, Right };

  Direction direction = Direction::Right;
  /// The furthest point of a bounce. Either way the node comes to rest 48 short of it.
  double deltaX = 590;
  bool bounce = false;
};

void screenSlideEffect(Node& node, const SlideOptions& options, Callback done = {});

/// Slides a picture of the screen, as it is now, away to the right, so that the screen can change at once.
void captureDisplayWithAnimation(Frame& frame, Duration time, Sound sound = Sound::None);

struct ZoomFadeOptions {
  bool autoRemove = false;
  bool isReverse = false;
  Duration time = 200ms;
};

/// Blows the node up while it fades, in place of any transitions that it has. Unless it is removed, it is
/// left transparent at the scale from which it started.
void zoomFadeEffect(Node& node, const ZoomFadeOptions& options, Callback done = {});
/// The same on a copy of an icon in another colour; the icon itself stays as it is.
void zoomFadeIcon(const Text& icon, Color color, ZoomFadeOptions options, Callback done = {});

struct CircleZoomOptions {
  /// In: the circle grows to fill the screen. Out: it shrinks back and fades.
  enum class Direction { In, Out };

  /// On the screen: the centre of the button's icon, and the height of the button.
  Point center;
  double buttonHeight = 0;
  Color color;
  Direction direction = Direction::In;
  Duration time = 500ms;
};

/// The circle runs its course whatever becomes of `lifetime`, which guards `done`.
void colorCircleZoom(Frame& frame, Lifetime lifetime, const CircleZoomOptions& options, Callback done = {});

/// Turns the node, once in each `turnTime`, until `lifetime` ends. A negative time turns it anticlockwise.
void spin(Node& node, Lifetime lifetime, Duration turnTime);
/// Rocks the node, as an icon that can be rearranged does, until `lifetime` ends. It is left at its last
/// angle.
void wobble(Node& node, const Lifetime& lifetime);

constexpr Curve outElasticSlow(double factor = 0.8) {
  return {Easing::OutElastic, factor};
}

}  // namespace zelvo
