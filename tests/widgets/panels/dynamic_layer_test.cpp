/*
 * Slides a layer aside, off the screen and back, and checks that a slide in progress refuses
 * others. It also covers the touch block and mask that last until the layer is back in place. The
 * slides run on the rig's clock, so fixed waits catch them midway.
 */
#include "widgets/panels/dynamic_layer.h"

#include "engine/shapes.h"
#include "frame/layout.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

class DynamicLayer : public FrameRig {
 protected:
  KSDynamicLayer& layer = stage.add<KSDynamicLayer>(frame);
};

TEST_F(DynamicLayer, RunsOneSlideAtATime) {
  int arrivals = 0;
  const auto arrive = [&] { ++arrivals; };
  EXPECT_TRUE(layer.moveAside(arrive));
  driver.wait(256ms);
  // The slide overshoots: it is 48 past its resting place of 542 here and then comes back.
  EXPECT_NEAR(layer.x(), 590, 2);
  // A refused call also drops its callback, which is why arrivals is 1 and not more below.
  EXPECT_FALSE(layer.moveAside(arrive));
  EXPECT_FALSE(layer.moveOfc(arrive));
  EXPECT_FALSE(layer.resetPosition(arrive));
  driver.wait(210ms);
  EXPECT_EQ(layer.x(), 542);
  EXPECT_EQ(arrivals, 1);

  layer.moveOfc([&] {
    EXPECT_EQ(layer.x(), 640);
    // Starting a slide from the callback works because the finished one no longer counts as
    // running.
    layer.resetPosition(arrive);
  });
  driver.settle();
  EXPECT_EQ(layer.x(), 0);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(DynamicLayer, IsBlockedAndMaskedOnlyUntilItIsBack) {
  newBlueprintBG(layer.content());
  // Anchored by its top right corner, the rectangle lies left of the layer's origin. With the
  // layer at 542 it would cover x = 300, so a colour other than black there shows that the mask
  // cuts it off.
  layer.content().add<Rectangle>({.size = {640, 1280}, .anchor = anchors::topRight, .fill = colors::black});
  int releases = 0;
  // Blocking twice must not stack: one tap on the strip gives one release.
  for (int time = 0; time < 2; ++time) {
    layer.blockTouch([&] {
      ++releases;
      layer.resetPosition();
    });
  }
  layer.moveAside();
  driver.settle();
  EXPECT_NE(colorAt({300, 600}), colors::black);
  shot("layer_aside");

  const Point strip{600, 600};
  driver.tap(strip);
  driver.touchDown(strip);
  driver.touchUp(strip);
  driver.tap(strip);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(driver.sees("#drawer_outside"));
  layer.setX(542);
  EXPECT_EQ(colorAt({300, 600}), colors::black);
}

}  // namespace
}  // namespace zelvo
