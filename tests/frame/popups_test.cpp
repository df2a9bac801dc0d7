/*
 * Checks the popups, effects and downloads that hold the screen while they run, mostly by when
 * they let go of it. A test starts one, moves the driver's clock on by a set time, and then looks
 * at three things: whether a touch still reaches the stage, how often the completion was called,
 * and what is painted. The waits are chosen just before and just after a change is due, so
 * altering a duration in the tested code can break them.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/renderer.h"
#include "engine/shapes.h"
#include "frame/animated_logo.h"
#include "frame/download.h"
#include "frame/effects.h"
#include "frame/loading_gear.h"
#include "frame/rounded_popup.h"
#include "frame/shake_popup.h"
#include "frame/translations.h"
#include "support/frame_rig.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

class ModalRig : public FrameRig {
 protected:
  // Taps near the top left corner and tells whether the stage heard it. The listener writes to a
  // local flag, so the scope is declared after the flag and ends before it.
  bool touchesGetThrough() {
    bool reached = false;
    const Scope listening;
    stage.touched.connect(listening, [&](const TouchEvent&) { return reached = true; });
    driver.touchDown({20, 20});
    driver.touchUp({20, 20});
    return reached;
  }

  int completions = 0;
  Callback complete = [this] { ++completions; };
};

using Popups = ModalRig;

TEST_F(Popups, TheGearBlocksTheScreenAndEndsInTheStateOfTheLastCall) {
  auto& gear = stage.add<LoadingGear>(frame);
  EXPECT_TRUE(touchesGetThrough());
  gear.show();
  EXPECT_FALSE(touchesGetThrough());
  driver.wait(100ms);
  gear.hide(complete);
  gear.hide(complete);
  driver.wait(320ms);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(touchesGetThrough());

  frame.translations.useLanguage(Language::Italian);
  // Show follows before any time has passed, so the gear stays and this hide's completion isn't
  // called: the count remains at the 2 from the earlier pair, where each hide had its own call.
  gear.hide(complete);
  gear.show();
  driver.expect("Caricamento…");
  EXPECT_EQ(completions, 2);
}

TEST_F(Popups, WhatLiesBeneathTheGearAndItsLabelDoesNotShowThrough) {
  // The form is 400 high and centred 100 beneath this point, so it reaches from 100 above to 300
  // beneath. The points sampled at 0, 120 and 240 therefore all lie over white.
  const Point gearAt = frame.metrics.center() - Point{0, 32};
  // A white form beneath, such as the login's buttons.
  stage.add<Rectangle>({.size = {Metrics::W, 400}, .at = gearAt + Point{0, 100}, .fill = colors::white});
  auto& gear = stage.add<LoadingGear>(frame);
  gear.show();
  driver.wait(400ms);
  // Beside the gear, and beside its label.
  for (const Point beside : {gearAt + Point{-110, 0}, gearAt + Point{110, 120}}) {
    EXPECT_LT(colorAt(beside).red, 0.1) << beside.x << ", " << beside.y;
  }
  // The screen further off is only dimmed.
  EXPECT_GT(colorAt(gearAt + Point{-250, 240}).red, 0.15);
  shot("gear-over-form");
}

TEST_F(Popups, AGearGoesWithTheWorkThatItStandsFor) {
  Scope work;
  const auto gear = showLoadingGear(frame, work, complete);
  driver.wait(5s);
  EXPECT_EQ(completions, 1);
  work.end();
  driver.settle();
  EXPECT_FALSE(gear);
}

TEST_F(Popups, APopupShowsForAMomentAndRemovesItself) {
  // Held weakly because the popup removes itself, which would leave a plain reference dangling at
  // the last check.
  const Weak popup(stage.add<RoundedPopup>());
  popup->showAndHide();
  driver.wait(1800ms);
  EXPECT_FALSE(touchesGetThrough());
  driver.wait(600ms);
  EXPECT_FALSE(popup);
}

TEST_F(Popups, TheShakeHintHasItsTimeHoweverSoonThePageLoads) {
  auto& popup = stage.add<ShakePopup>(frame, complete);
  popup.start();
  popup.done();
  driver.wait(3900ms);
  EXPECT_TRUE(driver.sees("Shake your device"));
  driver.wait(450ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(Popups, ASlowPageTurnsTheShakeHintIntoAGear) {
  auto& popup = stage.add<ShakePopup>(frame, complete);
  popup.start();
  driver.wait(6s);
  EXPECT_TRUE(driver.sees("Loading…"));
  EXPECT_FALSE(driver.sees("Shake your device"));
  popup.done();
  // A second call must not complete again, unlike the gear's hide, which answers every call in the
  // test above.
  popup.done();
  driver.settle();
  EXPECT_EQ(completions, 1);
}

TEST_F(Popups, TheLoadingLogoLeavesByZoomingPast) {
  stage.add<LoadingLogo>(frame).finish(AnimatedLogo::Exit::ZoomPast, complete);
  driver.wait(500ms);
  shot("loading-logo");
  EXPECT_FALSE(touchesGetThrough());
  driver.wait(2750ms);
  shot("loading-logo-leaving");
  driver.wait(100ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(touchesGetThrough());
}

using Effects = ModalRig;

TEST_F(Effects, ASlideEndsInTheSamePlaceWithOrWithoutABounce) {
  auto& node = stage.add<Group>();
  screenSlideEffect(node, {.direction = SlideOptions::Direction::Left, .bounce = true});
  driver.wait(470ms);
  EXPECT_DOUBLE_EQ(node.x(), -542);
  screenSlideEffect(node, {});
  driver.wait(270ms);
  EXPECT_DOUBLE_EQ(node.x(), 0);
}

TEST_F(Effects, AZoomThatIsReplacedOrRemovedFreesTheScreen) {
  auto& node = stage.add<Rectangle>({.size = {50, 50}, .at = {300, 300}});
  zoomFadeEffect(node, {});
  driver.wait(100ms);
  // Replaces the first zoom partway. If that one's hold on touches outlived it, the screen would
  // still be blocked after the second zoom has finished.
  zoomFadeEffect(node, {}, complete);
  EXPECT_FALSE(touchesGetThrough());
  driver.settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(node.alpha(), 0);
  EXPECT_EQ(node.xScale(), 1);
  EXPECT_TRUE(touchesGetThrough());

  zoomFadeEffect(node, {});
  node.remove();
  EXPECT_TRUE(touchesGetThrough());
}

TEST_F(Effects, TheCircleCoversTheScreenAtItsCompletionAndThenGoes) {
  constexpr Color red{1, 0, 0};
  std::optional<Color> farCorner;
  colorCircleZoom(frame, scope, {.center = {100, 100}, .buttonHeight = 120, .color = red}, [&] {
    farCorner = colorAt({630, 1270});
  });
  // No time has passed yet, so this measures the circle's first size: its radius lies between 25
  // and 35 for a button 120 high.
  EXPECT_EQ(colorAt({125, 100}), red);
  EXPECT_NE(colorAt({135, 100}), red);
  EXPECT_FALSE(touchesGetThrough());
  driver.wait(550ms);
  EXPECT_EQ(farCorner, red);
  EXPECT_TRUE(touchesGetThrough());
}

TEST_F(Effects, TheScreenMadeAsTheCircleFillsTheScreenShowsInThatFrame) {
  constexpr Color red{1, 0, 0};
  constexpr Color blue{0, 0, 1};
  bool made = false;
  colorCircleZoom(frame, scope, {.center = {100, 100}, .buttonHeight = 120, .color = red}, [&] {
    // Just beneath the circle: the topmost of the stage's children that covers the screen.
    const auto& children = stage.children();
    const auto circle = std::find_if(children.rbegin(), children.rend(), [&](const auto& child) {
      return child->contentBounds().contains(frame.metrics.area());
    });
    // Turns the reverse iterator into an index from the front: the last of five children gives 5 -
    // 0 - 1 = 4. It is worked out before the new screen is added, since that changes the list
    // being searched.
    const auto circleAt = static_cast<std::size_t>(children.rend() - circle - 1);
    auto& next =
        stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center(), .fill = blue});
    stage.insert(next, circleAt);
    made = true;
  });
  // Paints after every step and stops at the one in which the completion ran, so the pixels read
  // below belong to that very frame.
  for (int frames = 0; !made && frames < 60; ++frames) {
    loop.advance(Loop::frameInterval);
    driver.remote().paint();
  }
  const Renderer& renderer = phone.renderer();
  ASSERT_TRUE(made);
  // Far from the circle's centre, where it covered the screen last; a pixel is a unit.
  EXPECT_EQ(renderer.pixels()[std::size_t{1200} * renderer.width() + 630], 0xFF0000FFu);
}

TEST_F(Effects, TheOldPageSlidesAwayOverTheNewOne) {
  auto& page = stage.add<Rectangle>({.size = frame.metrics.size(), .at = frame.metrics.center()});
  captureDisplayWithAnimation(frame, 400ms);
  // The old page's picture is already taken, so only what lies beneath turns black. Halfway
  // through, black shows at the left and white at the right: the old page leaves to the right.
  page.setFill(colors::black);
  driver.wait(200ms);
  EXPECT_EQ(colorAt({200, 600}), colors::black);
  EXPECT_EQ(colorAt({440, 600}), colors::white);
}

using Downloads = ModalRig;

TEST_F(Downloads, OnlyAGoodReplyReplacesTheFileAndNoNameLeavesTheDirectory) {
  test::ScriptedServer server;
  const auto fetch = [&](const std::string& filename, const char* path) {
    std::optional<bool> saved;
    downloadFile(frame, scope, {.url = server.url() + path, .filename = filename},
                 [&](bool result) { saved = result; });
    EXPECT_TRUE(driver.waitUntil([&] { return saved.has_value(); }));
    driver.settle();
    EXPECT_TRUE(touchesGetThrough());
    return saved.value_or(false);
  };
  server.answerWith({.body = test::onePixel});
  EXPECT_TRUE(fetch("a.png", "/a.png"));
  EXPECT_FALSE(fetch("../a.png", "/a.png"));
  server.answerWith({.body = "not found", .status = 404});
  EXPECT_FALSE(fetch("a.png", "/a.png?size=2"));

  EXPECT_EQ(readFile(frame.folders.documents / "a.png"), test::onePixel);
  // Three fetches but two requests: the name with "../" is refused before the server is asked. The
  // version is added with "?" or, after an existing query, with "&".
  ASSERT_EQ(server.requests().size(), 2);
  EXPECT_THAT(server.requests()[0].target, testing::MatchesRegex(R"(/a\.png\?v=[0-9]+)"));
  EXPECT_THAT(server.requests()[1].target, testing::MatchesRegex(R"(/a\.png\?size=2&v=[0-9]+)"));
}

}  // namespace
}  // namespace zelvo
