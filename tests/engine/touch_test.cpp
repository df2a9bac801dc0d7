/*
 * Checks which nodes a touch reaches, in what order, and who keeps it afterwards. Most tests put
 * squares on the stage that add a letter to a shared string when a touch begins and let it travel
 * on, so the string spells the path from the topmost node down. The later tests feed the router
 * single phases of two fingers, or count taps, to check capturing, cancelling and what makes a
 * tap.
 */
#include <gmock/gmock.h>

#include "engine/art_library.h"
#include "engine/shapes.h"
#include "engine/touch_router.h"
#include "support/rig.h"

namespace zelvo {
namespace {

class Touch : public Rig {
 protected:
  /// A 200 square around (100, 100) that notes its name when a touch begins and lets it travel on.
  Rectangle& square(Group& parent, char name) {
    return listen(parent.add<Rectangle>({.size = {200, 200}, .at = {100, 100}}), name);
  }

  template <class T>
  T& listen(T& node, char name) {
    node.touched.connect(scope, [this, name](const TouchEvent& touch) {
      // Only the beginning is noted, so a tap adds one letter for each node it reaches; returning
      // false leaves the touch untaken.
      if (touch.phase == TouchPhase::Began) heard += name;
      return false;
    });
    return node;
  }

  std::string hearersAt(Point point) {
    heard.clear();
    driver.tap(point);
    return heard;
  }

  std::string heard;
};

TEST_F(Touch, TravelsFromTheTopThroughGroupsToTheStageUntilTaken) {
  listen(stage, 'S');
  auto& bottom = square(stage, 'a');
  auto& group = listen(stage.add<Group>(), 'G');
  square(group, 'b');
  square(group, 'c');
  // The node added last is on top: c, then b, then their group, then a beneath it, then the stage.
  // At (400, 400) the group has no child under the finger and isn't heard.
  EXPECT_EQ(hearersAt({100, 100}), "cbGaS");
  EXPECT_EQ(hearersAt({400, 400}), "S");
  bottom.toFront();
  group.makeModal();
  // The modal group ends the journey, so the stage is no longer heard, while a, now in front of
  // the group, still is.
  EXPECT_EQ(hearersAt({100, 100}), "acbG");
}

TEST_F(Touch, SkipsWhatIsHiddenTransparentClippedOrMaskedUnlessTouchable) {
  ASSERT_TRUE(stage.art().has("tests/engine/disc.png"));
  square(stage, 'h').setVisible(false);
  square(stage, 't').setAlpha(0);
  auto& touchable = square(stage, 'T');
  touchable.setVisible(false);
  touchable.setTouchable(true);
  auto& hiddenGroup = stage.add<Group>();
  hiddenGroup.setVisible(false);
  // Being touchable makes up for a node's own hiding, as for T, but not for that of the group
  // around it.
  square(hiddenGroup, 'g').setTouchable(true);
  // The clip is measured from the square's centre, so it leaves the right half, x 100 to 200 on
  // the stage: 120 is inside, 10 is not.
  square(stage, 'c').setClip(Rect{0, -100, 100, 200});
  square(stage, 'm').setMask(Mask{.picture = "tests/engine/disc.png", .scale = 2});

  EXPECT_EQ(hearersAt({120, 100}), "mcT");
  EXPECT_EQ(hearersAt({10, 10}), "T");
}

TEST_F(Touch, FollowsAnchorsScaleAndRotation) {
  auto& block = stage.add<Group>(Point{300, 300});
  block.setAnchor(anchors::topLeft);
  block.setScale(2, 0.5);
  block.setRotation(90);
  // The shift changes nothing, as the anchor holds the top left of the group's content at (300,
  // 300). The 200 square is scaled to 400 by 100 and turned, and so covers x 200 to 300 and y 300
  // to 700.
  square(block, 'a').translate({1000, 1000});
  EXPECT_NEAR(block.contentBounds().x, 200, 1e-6);
  EXPECT_NEAR(block.contentBounds().height, 400, 1e-6);
  EXPECT_EQ(hearersAt({210, 690}), "a");
  EXPECT_EQ(hearersAt({310, 400}), "");
}

TEST_F(Touch, FocusIsPerFingerAndAHolderThatLosesItIsCancelled) {
  std::vector<std::string> log;
  auto& other = stage.add<Rectangle>({.size = {200, 200}, .at = {400, 100}});
  auto& holder = square(stage, 'a');
  const auto note = [&](const char* name, const TouchEvent& touch) {
    // The phase's value picks the letter, so this relies on the order Began, Moved, Ended,
    // Cancelled, counted from 0.
    log.push_back(name + std::to_string(touch.finger) + "BMEC"[static_cast<int>(touch.phase)]);
    return true;
  };
  other.touched.connect(scope, [&](const TouchEvent& touch) { return note("other", touch); });
  holder.touched.connect(scope, [&](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) holder.captureTouch(touch);
    // Passes the touch on from inside the holder's own handler. The log has holder1M before
    // holder1C, so the cancelling comes after that handler has returned.
    if (touch.phase == TouchPhase::Moved && touch.position.y > 500) other.captureTouch(touch);
    return note("holder", touch);
  });

  TouchRouter& touches = stage.touches();
  touches.touch(TouchPhase::Began, 1, {100, 100});
  touches.touch(TouchPhase::Moved, 1, {400, 100});
  touches.touch(TouchPhase::Began, 2, {400, 100});
  touches.touch(TouchPhase::Moved, 1, {400, 600});
  touches.touch(TouchPhase::Ended, 1, {400, 600});
  EXPECT_THAT(log,
              testing::ElementsAre("holder1B", "holder1M", "other2B", "holder1M", "holder1C", "other1E"));
}

TEST_F(Touch, TapsAreCountedAndNeverReachWhatTheReleaseBroughtUp) {
  std::vector<int> counts;
  auto& button = square(stage, 'a');
  button.tapped.connect(scope, [&](const TapEvent& tap) {
    counts.push_back(tap.count);
    return true;
  });
  driver.tap(Point{100, 100});
  driver.tap(Point{105, 100});
  driver.wait(1s);
  driver.drag(Point{100, 100}, Point{150, 100});
  driver.hold(Point{100, 100}, 2s);
  button.touched.connect(scope, [&](const TouchEvent& touch) {
    // Covers the button with a modal square during the release itself; the tap must still go to
    // the button that was pressed.
    if (touch.isLast()) square(stage, 'b').makeModal();
    return false;
  });
  driver.tap(Point{100, 100});
  // The two quick taps count 1 and 2. The drag of 50 and the hold of 2 s add nothing, and after
  // the pause the last tap counts from 1 again.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace zelvo
