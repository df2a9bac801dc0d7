/*
 * Tests two ring-shaped scrollers, a menu that moves by one item per gesture and a strip that
 * glides after a flick. Fixtures record the signals, and tests compare them with item positions
 * read from the nodes. Raw touches with small clock steps in between set the finger's speed
 * exactly. Item numbers count from 1, and the item at rest in the middle has its centre at x =
 * 320.
 */
#include <fmt/core.h>

#include "engine/shapes.h"
#include "support/frame_rig.h"
#include "widgets/scrollers/circular_scroller.h"
#include "widgets/scrollers/swipe_menu.h"

namespace zelvo {
namespace {

using Events = std::vector<std::string>;

class Carousel : public FrameRig {
 protected:
  SwipeMenu& addMenu(int count) {
    // A test may add several menus, and xOf() must then look at the newest one's items.
    items.clear();
    for (int item = 0; item < count; ++item) items.emplace_back(stage.add<Rectangle>({.size = {330, 496}}));
    auto& menu = stage.add<SwipeMenu>(
        frame,
        {.objects = items, .width = 400, .height = 600, .extraWidthForRect = 240, .isZoomableObjects = true});
    menu.transition.connect(scope, [this](const SwipeMenuTransition& step) {
      const bool began = step.phase == SwipeMenuTransition::Phase::Began;
      events.push_back(fmt::format("{} {}>{}", began ? "began" : "ended", step.other, step.index));
    });
    return menu;
  }
  double xOf(int item) const { return items[item - 1]->contentBounds().center().x; }
  void expectAtRestOn(const SwipeMenu& menu, int position) {
    driver.settle();
    EXPECT_EQ(menu.getPos(), position);
    EXPECT_NEAR(xOf(position), 320, 0.01);
    // The current item is at full size and the others at three quarters.
    for (const auto& item : items) {
      EXPECT_NEAR(item->xScale(), item.get() == &menu.getCurrent() ? 1 : 0.75, 0.001);
    }
  }

  std::vector<Weak<Node>> items;
  Events events;
};

TEST_F(Carousel, AGestureMovesItByOneItemAtMost) {
  auto& menu = addMenu(4);
  // The items are 400 apart on a ring. The third and fourth wait on the left, at 320 - 800 and 320
  // - 400, so that a step back has something to show.
  EXPECT_EQ((std::vector{xOf(1), xOf(2), xOf(3), xOf(4)}), (std::vector<double>{320, 720, -480, -80}));
  shot("swipe_menu");
  const struct {
    double from;
    double distance;
    Duration time;
    int position;
  } gestures[] = {{500, -40, 800ms, 1},  {500, -200, 800ms, 2}, {500, -400, 2000ms, 3}, {500, -360, 32ms, 4},
                  {500, -200, 400ms, 1}, {500, -40, 800ms, 1},  {100, 500, 48ms, 4}};
  for (const auto& [from, distance, time, position] : gestures) {
    driver.drag(Point{from, 300}, Point{from + distance, 300}, time);
    expectAtRestOn(menu, position);
  }
  driver.scroll(Point{320, 300}, -1);
  expectAtRestOn(menu, 1);
}

TEST_F(Carousel, TwoMovesAtOneInstantKeepTheVelocity) {
  auto& menu = addMenu(4);
  // 40 units in 500 ms is too slow to step, 40 in 10 ms is a flick. The second move comes with no
  // time passed, so a speed worked out from it alone would be meaningless; the earlier one must
  // stand.
  for (const auto& [pause, position] : {std::pair{500ms, 1}, std::pair{10ms, 2}}) {
    driver.touchDown({500, 300});
    loop.advance(pause);
    driver.touchMove({460, 300});
    driver.touchMove({459, 300});
    driver.touchUp({459, 300});
    expectAtRestOn(menu, position);
  }
}

TEST_F(Carousel, GoToTakesTheShorterWay) {
  // Of four items, the third is two steps away either way and the menu goes backward. Of five it
  // is two forward against three back. Going forward moves item 1 to the left of 320.
  for (const auto& [count, forward] : {std::pair{4, false}, std::pair{5, true}}) {
    auto& menu = addMenu(count);
    menu.goTo(3);
    driver.wait(500ms);
    EXPECT_EQ(xOf(1) < 320, forward);
    expectAtRestOn(menu, 3);
  }
}

TEST_F(Carousel, GoToFinishesARunningStepFirst) {
  auto& menu = addMenu(8);
  // Already on item 1, so this reports nothing.
  menu.goTo(1);
  menu.next();
  driver.wait(200ms);
  // While the step to 2 runs, neither this call nor previous() starts a move. goTo(4, 0ms) ends
  // that step first and then makes its own at once.
  menu.goTo(2);
  menu.previous();
  menu.goTo(4, 0ms);
  EXPECT_EQ(events, (Events{"began 1>2", "ended 1>2", "began 2>4", "ended 2>4"}));
  expectAtRestOn(menu, 4);

  menu.next();
  // Removing the menu in the middle of a step still reports the step's end.
  menu.remove();
  EXPECT_EQ(events.back(), "ended 4>5");
}

TEST_F(Carousel, ATouchEndsAutoplay) {
  auto& menu = addMenu(4);
  menu.stopped.connect(scope, [this] { events.push_back("stopped"); });
  menu.play();
  driver.wait(3100ms);
  driver.touchDown({320, 300});
  driver.touchUp({320, 300});
  driver.wait(6s);
  EXPECT_EQ(events, (Events{"began 1>2", "ended 1>2", "stopped"}));
}

class ThumbnailStrip : public FrameRig {
 protected:
  ThumbnailStrip() {
    for (int item = 0; item < 5; ++item) strip.group().add<Rectangle>({.size = {285, 400}, .at = {0, 300}});
    // Connected before goTo(1), so centered starts with 1 in every test.
    strip.centered.connect(scope, [this](Node&, int item) { centered.push_back(item); });
    strip.reset();
    strip.goTo(1);
    strip.play();
  }

  /// To the left, at 100 units a frame.
  void flick(Duration restBeforeLifting) {
    driver.touchDown({400, 300});
    loop.advance(10ms);
    driver.touchMove({340, 300});
    driver.touchMove({339, 300});
    // A rest here lowers the speed at lifting; the moves before it cover 60 units in 10 ms.
    loop.advance(restBeforeLifting);
    driver.touchUp({339, 300});
  }

  CircularScroller& strip = stage.add<CircularScroller>({.itemWidth = 285, .itemMargin = 15});
  std::vector<int> centered;
};

TEST_F(ThumbnailStrip, AFlickIsCappedSlowsDownAndGoesRoundTheRing) {
  flick(0ms);
  std::vector<double> places{strip.group().x()};
  loop.eachFrame(scope, [&] { places.push_back(strip.group().x()); });
  driver.settle();
  scope.end();
  // The first frame moves 60 units, the cap, although the finger was faster. The next moves 60 *
  // 0.97 = 58.2.
  EXPECT_NEAR(places.at(0) - places.at(1), 60, 0.001);
  EXPECT_NEAR(places.at(1) - places.at(2), 58.2, 0.001);
  // Seven items past the first on a ring of five ends on item 3.
  EXPECT_EQ(centered, (std::vector{1, 2, 3, 4, 5, 1, 2, 3}));

  // It comes to rest on an item without a jolt: from one frame to the next it only ever slows down.
  EXPECT_NEAR(strip.getAllThumbnails()[2]->contentBounds().center().x, 320, 0.001);
  // Starts at 2 because comparing two steps takes three places.
  for (std::size_t frame = 2; frame < places.size(); ++frame) {
    EXPECT_LE(places[frame - 1] - places[frame], places[frame - 2] - places[frame - 1] + 0.001) << frame;
  }
}

TEST_F(ThumbnailStrip, ARestingFingerLetsTheNearestItemGlideBackToTheCentre) {
  const auto firstX = [this] { return strip.getAllThumbnails()[0]->contentBounds().center().x; };
  // After 60 ms of rest no speed is left. The 61 units dragged put item 1 at 259, from where it
  // glides back to 320. It was the centred item all along, so it isn't reported again.
  flick(60ms);
  driver.wait(250ms);
  EXPECT_GT(firstX(), 320 - 61);
  EXPECT_LT(firstX(), 320);
  driver.settle();
  EXPECT_NEAR(firstX(), 320, 0.001);
  EXPECT_EQ(centered, (std::vector{1}));
}

TEST_F(ThumbnailStrip, GoToCentresAnItemBetweenItsNeighbours) {
  EXPECT_EQ(strip.goTo(5).contentBounds().center().x, 320);
  // Item 1 follows item 5 on the ring, one item and its margin further on: 320 + 285 + 15 = 620.
  EXPECT_EQ(strip.getAllThumbnails()[0]->contentBounds().center().x, 620);
  EXPECT_EQ(centered, (std::vector{1, 5}));
  shot("thumbnail_strip");

  const double before = strip.group().x();
  driver.scroll(Point{320, 300}, -1);
  const double after = strip.group().x();
  EXPECT_LT(after, before);
  // Once stopped, the strip no longer follows the finger.
  strip.stop();
  flick(0ms);
  EXPECT_EQ(strip.group().x(), after);
}

}  // namespace
}  // namespace zelvo
