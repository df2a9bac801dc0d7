/*
 * Drives the touch handlers of a button with scripted fingers and compares what their callbacks
 * leave in a log. Each test attaches a handler to the same button, moves a finger between a point
 * on it and one off it, and expects the notes in order. Time passes through the driver's waits, so
 * holds and swipes are measured exactly. The last test leaves touches aside and covers sound files
 * and delayed sounds.
 */
#include "frame/touch_handlers.h"

#include <gmock/gmock.h>

#include "engine/touch_router.h"
#include "frame/audio_controller.h"
#include "frame/touch_overlay.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point inside{300, 400};
// The button is 400 high around y 400 and so ends at 600, which puts this point 300 below its
// edge.
constexpr Point outside{300, 900};

class TouchHandlers : public FrameRig {
 protected:
  // The lambda takes any arguments, so one helper fits callbacks of every signature and signals
  // too. It keeps the pointer alone, so the text must outlive it, as a literal does.
  auto note(const char* what) {
    return [this, what](auto&&...) { log.push_back(what); };
  }

  Rectangle& button = stage.add<Rectangle>({.size = {400, 400}, .at = inside});
  std::vector<std::string> log;
};

TEST_F(TouchHandlers, AButtonIsReleasedOnlyByAFingerThatEndsOnIt) {
  auto& over = stage.add<Group>();
  frame.audioController.requested.connect(scope, note("sound"));
  buttonTouchHandle(frame, button,
                    {.over = over,
                     .onFocusLost = note("outside"),
                     .onRelease = note("release"),
                     .onCancel = note("cancel"),
                     .completionSound = Sound::Touch});
  driver.touchDown(inside);
  EXPECT_TRUE(over.isVisible());
  driver.touchMove(outside);
  EXPECT_FALSE(over.isVisible());
  driver.touchMove(inside);
  driver.touchUp(inside);
  EXPECT_FALSE(over.isVisible());
  // Taking the log with exchange leaves it empty for the second half. The sound is asked for
  // before the release callback runs.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("outside", "sound", "release"));

  driver.touchDown(inside);
  // After a cancel, lifting the finger releases nothing. The drag that follows begins off the
  // button, so ending on it counts for nothing either.
  stage.touches().cancelAll();
  driver.touchUp(inside);
  driver.drag(outside, inside);
  EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(TouchHandlers, ASecondFingerDoesNotReleaseAButtonAgain) {
  buttonTouchHandle(frame, button, {.onRelease = note("release")});
  // Both fingers go down before either comes up, so the second one's end arrives after the button
  // has already been released.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
    for (const int finger : {1, 2}) stage.touches().touch(phase, finger, inside);
  }
  EXPECT_THAT(log, ElementsAre("release"));
}

TEST_F(TouchHandlers, OnEventTakesThePlaceOfTheOtherCallbacks) {
  std::vector<ButtonPhase> phases;
  buttonTouchHandle(frame, button,
                    {.onEvent = [&](ButtonPhase phase, const TouchEvent&) { phases.push_back(phase); },
                     .onPress = note("press"),
                     .onRelease = note("release")});
  driver.touchDown(inside);
  driver.touchMove({310, 400});
  driver.touchUp({310, 400});
  EXPECT_THAT(phases, ElementsAre(ButtonPhase::Press, ButtonPhase::Moved, ButtonPhase::Release));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TouchHandlers, ALongTouchStartsAfreshWhenTheFingerComesBack) {
  longTouchButton(frame, button, {.button = {.onRelease = note("release")}, .onTime = note("held")});
  driver.touchDown(inside);
  // The finger is down for 1800 ms by the second check, but only 900 ms of that is since it came
  // back. The next 100 ms complete the second that a long touch needs.
  driver.wait(900ms);
  driver.touchMove(outside);
  driver.touchMove(inside);
  driver.wait(900ms);
  EXPECT_THAT(log, IsEmpty());
  driver.wait(100ms);
  // Lifting the finger after "held" adds no release. The short tap does, and the wait after it
  // shows that its timer does not fire later.
  driver.touchUp(inside);
  driver.tap(inside);
  driver.wait(2s);
  EXPECT_THAT(log, ElementsAre("held", "release"));
}

TEST_F(TouchHandlers, ASwipeIsToldFromARelease) {
  swipeReleaseTouchHandle(
      frame, button,
      {.button = {.onRelease = note("release"), .onCancel = note("nothing")},
       .onSwipe = [this](SwipeDirection way) { log.push_back(way == SwipeDirection::Up ? "up" : "down"); }});
  // A travel of 150 down is a swipe in 200 ms but a release in 1200 ms. One of 100 is too short,
  // and {160, 150} goes more sideways than down. Ending off the button changes the outcome: {0,
  // 400} is a swipe even when slow, while {300, 0} goes sideways and is cancelled.
  const std::tuple<Point, Duration, const char*> cases[] = {
      {{20, 150}, 1200ms, "release"}, {{20, 150}, 200ms, "down"},     {{0, -150}, 200ms, "up"},
      {{0, 100}, 200ms, "release"},   {{160, 150}, 200ms, "release"}, {{0, 400}, 1200ms, "down"},
      {{300, 0}, 200ms, "nothing"}};
  for (const auto& [travel, time, outcome] : cases) {
    driver.touchDown(inside);
    driver.touchMove(inside + travel);
    driver.wait(time);
    driver.touchUp(inside + travel);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(outcome)) << travel.x << ", " << travel.y;
  }
}

TEST_F(TouchHandlers, AnOverlayShieldsWhatIsBeneathUntilItIsDisabled) {
  buttonTouchHandle(frame, button, {.onRelease = note("button")});
  // The overlay starts as 50 by 50 and covers the tapped point, {300, 400}, only after it has
  // grown to 640 by 500.
  auto& overlay = stage.add<TouchOverlay>(
      frame, {.box = Rect{0, 0, 50, 50}, .onRelease = note("release"), .onTap = note("tap")});
  overlay.resize({640, 500}, 100ms);
  driver.tap(inside);
  overlay.disable();
  driver.tap(inside);
  EXPECT_THAT(log, ElementsAre("release", "tap", "button"));
}

TEST_F(TouchHandlers, EverySoundNamesItsRecordingAndADelayedOneIsAskedForOnce) {
  // The loop relies on the enumerators from Touch to LeftPanel being consecutive. A sound added
  // after LeftPanel is not covered until the bound moves.
  for (int sound = static_cast<int>(Sound::Touch); sound <= static_cast<int>(Sound::LeftPanel); ++sound) {
    EXPECT_TRUE(soundFile(Sound{sound}).ends_with(".mp3")) << sound;
  }
  EXPECT_EQ(soundFile(Sound::SlideLeft), soundFile(Sound::ShowOptionsPanel));
  EXPECT_EQ(soundFile(Sound::SlideRight), soundFile(Sound::HideOptionsPanel));
  EXPECT_EQ(soundFile(Sound::None), "");

  frame.audioController.requested.connect(scope, note("sound"));
  frame.audioController.playWithDelay(120ms, Sound::Next);
  // One millisecond short of the delay nothing has been asked for, and the long wait afterwards
  // would show a second request.
  driver.wait(119ms);
  EXPECT_THAT(log, IsEmpty());
  driver.wait(1s);
  EXPECT_THAT(log, ElementsAre("sound"));
}

}  // namespace
}  // namespace zelvo
