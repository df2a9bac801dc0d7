/*
 * Moves, scales, fades and turns nodes for changes of screen and for icons in motion. The slides
 * and zooms hand their steps to `animate` and finish in its callback, which tidies up before it
 * calls `done`. The zooms also lay a touch blocker that has to go again however they end. `spin`
 * and `wobble` instead work out an angle in each frame from the loop's clock, and stop when either
 * the given lifetime or the node's own ends.
 */
#include "frame/effects.h"

#include <cmath>

#include "base/random.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double slideRebound = 54;
constexpr double slideSettle = 6;
constexpr Duration slideTime = 250ms;
constexpr Duration reboundTime = 125ms;
constexpr Duration settleTime = 75ms;
constexpr double zoomedScale = 8;
constexpr double screenFillingScale = 2.3;
constexpr Duration circleFadeTime = 50ms;

// In degrees.
constexpr double firstSwing = 1;
constexpr double fullSwing = 2;
constexpr Duration shortestSwing = 100ms;
constexpr Duration longestSwing = 150ms;

}  // namespace

void screenSlideEffect(Node& node, const SlideOptions& options, Callback done) {
  const double sign = options.direction == SlideOptions::Direction::Left ? -1 : 1;
  const auto by = [sign](double distance, Duration time) {
    return Step{.x = sign * distance, .time = time, .relative = true};
  };
  // With the default 590 to the right, the bounce goes to 590, back to 536 and on to 542, in 450
  // ms altogether. The plain slide goes straight to 542 in 250 ms, so both leave the node in the
  // same place. To the left, the sign turns every distance round.
  if (options.bounce) {
    animate(node,
            {by(options.deltaX, slideTime), by(-slideRebound, reboundTime), by(slideSettle, settleTime)},
            Easing::InOutQuad, std::move(done));
  } else {
    animate(node, by(options.deltaX - slideRebound + slideSettle, slideTime), Easing::InOutQuad,
            std::move(done));
  }
}

void captureDisplayWithAnimation(Frame& frame, Duration time, Sound sound) {
  const Rect area = frame.metrics.area();
  auto& page =
      frame.stage.add<Image>({.bitmap = frame.stage.capture(area), .size = area.size(), .at = area.center()});
  animate(page, {.x = area.width, .time = time, .relative = true}, {}, [&page] { page.remove(); });
  frame.audioController.play(sound);
}

void zoomFadeEffect(Node& node, const ZoomFadeOptions& options, Callback done) {
  // This comes before `unblock` is tied to the transitions' lifetime below, so that ending the old
  // transitions doesn't lift the new blocker.
  node.cancelTransitions();
  // This may run twice, once when the effect completes and once when the transitions' lifetime
  // ends. The weak reference makes the second run do nothing.
  const auto unblock = [blocker = Weak(addTouchBlocker(node.stage()))] {
    if (blocker) blocker->remove();
  };
  // An effect that is cut short must not leave the screen dead.
  node.transitionLifetime().onEnd(unblock);

  const bool reverse = options.isReverse;
  const double startScale = reverse ? zoomedScale : 1;
  node.setScale(startScale);
  node.setAlpha(reverse ? 0 : 1);
  // The fade takes half the time of the zoom: with 200 ms, the node is fully transparent, or in
  // reverse fully opaque, after 100 ms, while the scale goes on changing until 200 ms.
  animate(node, {.alpha = reverse ? 1 : 0, .time = options.time / 2});
  animate(node, {.scale = reverse ? 1 : zoomedScale, .time = options.time}, {},
          [&node, options, startScale, unblock, done = std::move(done)] {
            node.setAlpha(0);
            node.setScale(startScale);
            if (options.autoRemove) node.remove();
            unblock();
            callIfSet(done);
          });
}

void zoomFadeIcon(const Text& icon, Color color, ZoomFadeOptions options, Callback done) {
  // The copy stands on the stage at the point where the icon's origin lies, so the icon's parents
  // neither move nor clip it. It has no other owner to remove it, hence the forced `autoRemove`.
  // `done` is dropped if the icon goes first.
  auto& copy = icon.stage().add<Text>({.text = icon.text(),
                                       .font = icon.font(),
                                       .size = icon.fontSize(),
                                       .at = icon.localToContent({}),
                                       .fill = color});
  options.autoRemove = true;
  zoomFadeEffect(copy, options, guarded(icon, std::move(done)));
}

void colorCircleZoom(Frame& frame, Lifetime lifetime, const CircleZoomOptions& options, Callback done) {
  auto& effect = frame.stage.add<Group>();
  // The blocker belongs to the group, so removing the group at the end also gives touches back.
  addTouchBlocker(effect);
  auto& circle = effect.add<Circle>({.radius = frame.metrics.h, .at = options.center, .fill = options.color});
  // The group was added in front of the band below the content, which must cover the circle there.
  frame.raiseBottomNavBarOverlay();

  // For a circle 2000 high and a button of 100, this is 100 / 2000 / 2 = 0.025: the circle is then
  // 50 high, half the button's height.
  const double smallScale = options.buttonHeight / circle.height() / 2;
  const bool grows = options.direction == CircleZoomOptions::Direction::In;
  circle.setScale(grows ? smallScale : screenFillingScale);
  if (!grows) {
    // With 500 ms, the fade starts at 449 and ends at 499, just before the shrinking ends and its
    // callback removes the circle. The effect's time must therefore be longer than 51 ms.
    animate(circle, {.alpha = 0, .time = circleFadeTime, .delay = options.time - circleFadeTime - 1ms});
  }
  animate(circle, {.scale = grows ? screenFillingScale : smallScale, .time = options.time},
          grows ? Easing::InQuad : Easing::OutQuad, [&effect, done = guarded(lifetime, std::move(done))] {
            // What `done` makes beneath the circle shows in the frame in which the circle goes, the same one:
            // a frame that painted the next screen under a circle that still hid it would be painted for
            // nothing.
            done();
            effect.remove();
          });
}

void spin(Node& node, Lifetime lifetime, Duration turnTime) {
  // The angle follows the clock, so that the speed doesn't depend on the frame rate.
  node.loop().eachFrame(std::move(lifetime),
                        node.lifetime().guard([&node, turnTime, start = node.loop().now()] {
                          // With a turn of 1000 ms, 1250 ms after the start leave a remainder of
                          // 250, which gives 90 degrees. With -1000 the remainder is still 250,
                          // but the division makes it -90. `turnTime` must not be zero.
                          node.setRotation(360.0 * ((node.loop().now() - start) % turnTime) / turnTime);
                        }));
}

// Not a transition, because it never comes to rest.
void wobble(Node& node, const Lifetime& lifetime) {
  struct Swing {
    double from;
    double to;
    Duration start;
    Duration time;
  };
  // Each swing takes its own time, so that no two nodes stay in step.
  const auto swingTo = [&node](double degrees) {
    const Duration now = node.loop().now();
    const int time =
        scatteredInt(now.count() + node.x() * node.y(), shortestSwing.count(), longestSwing.count());
    return Swing{node.rotation(), degrees, now, Duration(time)};
  };
  node.loop().eachFrame(
      lifetime, node.lifetime().guard([&node, swingTo, swing = swingTo(firstSwing)]() mutable {
        // The limit keeps a late frame from overshooting, and makes the fraction exactly 1 at the
        // end, which the comparison below relies on.
        const double fraction = std::min(1.0 * (node.loop().now() - swing.start) / swing.time, 1.0);
        node.setRotation(std::lerp(swing.from, swing.to, Curve(Easing::InOutSine)(fraction)));
        // The targets run 1, -2, 2, -2 and so on: only the first swing, which leaves the resting
        // angle, is a short one.
        if (fraction == 1) swing = swingTo(std::copysign(fullSwing, -swing.to));
      }));
}

}  // namespace zelvo
