/*
 * Checks how a photo is panned, zoomed and cropped behind a frame, and how pinching scales a body
 * in general. The crop tests save a real file and read back from marks in the photo which part it
 * holds, so the whole path from gesture to pixels is covered. The pinch tests feed raw touches for
 * two fingers, or mouse drags on a simulator. Expected areas are in photo pixels, gestures in
 * screen units.
 */
#include "widgets/photo/photo_editing_frame.h"

#include "engine/touch_router.h"
#include "support/frame_rig.h"
#include "support/marked_photo.h"
#include "widgets/photo/pinch_zoom_rotate.h"

namespace zelvo {
namespace {

constexpr Size photoSize{1500, 2000};
// At the start the 1500 pixel width fills 640 units, so one unit is 2.34375 pixels.
constexpr double pixelsPerUnit = 1500 / 640.0;
// Centre of the window: it starts at y = 200 and is 616 high, so 200 + 308 = 508.
constexpr Point middle{320, 508};

class CropWindow : public FrameRig {
 protected:
  PhotoEditingFrame& open(std::optional<Size> metaFrame = {}) {
    auto& window = stage.add<PhotoEditingFrame>(frame, {.frameSize = {380, 380},
                                                        .metaFrame = metaFrame,
                                                        .height = 616,
                                                        .background = {.color = colors::white},
                                                        .mask = Size{640, 616}});
    window.setY(200);
    window.setImage(markedPhoto(stage, photoSize), {512, 512});
    return window;
  }

  // Captures to the target file, loads it and compares both its size and the area its marks show.
  // The corners get a wider tolerance than the size, 25 pixels against 2. A failed ASSERT leaves
  // this helper but not the calling test.
  void expectCrop(PhotoEditingFrame& window, const Rect& expected) {
    ASSERT_TRUE(window.capture(target));
    const Bitmap crop = Bitmap::load(*frame.folders.pathOf(target)).value();
    EXPECT_NEAR(crop.width(), expected.width, 2);
    EXPECT_NEAR(crop.height(), expected.height, 2);
    const Rect shown = markedArea(crop, photoSize);
    EXPECT_LT((shown.at(anchors::topLeft) - expected.at(anchors::topLeft)).length(), 25);
    EXPECT_LT((shown.at(anchors::bottomRight) - expected.at(anchors::bottomRight)).length(), 25);
  }

  const Filetable target{.filename = "crop.jpg"};
};

TEST_F(CropWindow, AnUntouchedPhotoIsCroppedAroundItsCentreOnce) {
  auto& window = open();
  shot("crop_window");
  // 380 units * 2.34375 = 890.625 pixels.
  expectCrop(window, Rect::centeredOn({750, 1000}, {890.625, 890.625}));
  // A window can be captured once; a second call returns false.
  EXPECT_FALSE(window.capture(target));
}

TEST_F(CropWindow, TheCropHoldsWhatWasFramedAfterAPanAndAZoom) {
  auto& window = open();
  driver.drag(middle, middle + Point{100, -150});
  driver.pinch(middle, 2);
  // The photo moves with the finger, so the framed centre moves the other way: (750 - 234.4, 1000
  // + 351.6). Zooming by 2 halves the framed size from 380 to 190 units.
  const Point center = Point{750, 1000} - Point{100, -150} * pixelsPerUnit;
  expectCrop(window, Rect::centeredOn(center, Size{190, 190} * pixelsPerUnit));
}

TEST_F(CropWindow, ThePhotoKeepsCoveringTheFrame) {
  auto& window = open();
  // The pinch asks for less than the frame needs, so shrinking stops when the width fits: 1500
  // pixels in 380 units. The long drag down then stops at the photo's top edge.
  driver.pinch(middle, 0.3);
  driver.drag(middle, middle + Point{300, 600});
  expectCrop(window, {0, 0, 1500, 1500});
}

TEST_F(CropWindow, AMetaFrameIsCoveredInPlaceOfTheVisibleOne) {
  auto& window = open(Size{475, 475});
  // Now the width fits 475 units, so the visible 380 hold 1200 pixels and the margin of 47.5 units
  // on each side is 150. Dragged up and left to the limit, the crop starts at y = 2000 - 150 -
  // 1200 = 650.
  driver.pinch(middle, 0.3);
  driver.drag(middle, middle + Point{-300, -450});
  expectCrop(window, {150, 650, 1200, 1200});
}

TEST_F(CropWindow, ReshapingTakesTimeOnlyWhenTheSizeDiffers) {
  auto& window = open();
  int done = 0;
  // The size is unchanged, so this callback has run by 150 ms while the second reshaping is still
  // under way.
  window.updateFrame({380, 380}, [&] { ++done; });
  window.updateFrame({480, 240}, [&] { ++done; });
  driver.wait(150ms);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(driver.expect("#crop_frame").size(), (Size{480, 240}));
  EXPECT_EQ(done, 2);
  // Reshaping leaves the zoom alone: the crop is 1125 by 562.5 pixels.
  expectCrop(window, Rect::centeredOn({750, 1000}, Size{480, 240} * pixelsPerUnit));
}

TEST_F(CropWindow, AFileThatIsNoPictureIsReportedAndChangesNothing) {
  auto& window = open();
  const Filetable file{.filename = "notes.jpg"};
  // The second text is a PPM header that promises 30000 by 30000 pixels and has none after it.
  for (const char* bytes : {"plain text", "P6 30000 30000 255\n"}) {
    ASSERT_TRUE(writeFile(*frame.folders.pathOf(file), bytes));
    EXPECT_FALSE(window.setImage(file, {200, 200}));
    driver.expect("This picture can't be used");
    driver.tap("OK");
  }
  EXPECT_TRUE(window.hasImage());
}

TEST_F(CropWindow, ABodyZoomsAboutItsFingersUpToItsLimit) {
  auto& body = stage.add<Rectangle>({.size = {400, 200}, .at = {300, 300}});
  PinchZoomRotate::addBody(frame, body, {.textureLimit = 1000});
  TouchRouter& fingers = stage.touches();
  fingers.touch(TouchPhase::Began, 1, {200, 300});
  // Both fingers start on one spot, so there is no distance to measure a zoom against. The next
  // move only pans, by the 50 units that the midpoint travels, and sets a distance of 100.
  fingers.touch(TouchPhase::Began, 2, {200, 300});
  fingers.touch(TouchPhase::Moved, 2, {300, 300});
  EXPECT_EQ(body.contentBounds(), (Rect{150, 200, 400, 200})) << "fingers on one spot can't zoom";
  // The distance doubles to 200, so the scale does too. The midpoint goes from 250 to 300, and the
  // body's centre, 100 right of it, ends 200 right of it, at 500.
  fingers.touch(TouchPhase::Moved, 2, {400, 300});
  EXPECT_EQ(body.contentBounds(), (Rect{100, 100, 800, 400}));
  // Another doubling would make the body 1600 wide, and the limit holds it at 1000.
  fingers.touch(TouchPhase::Moved, 2, {600, 300});
  EXPECT_EQ(body.contentBounds().width, 1000);

  const Point before = body.position();
  fingers.touch(TouchPhase::Cancelled, 2, {600, 300});
  // With one finger left the body pans by that finger's own travel, without a jump.
  fingers.touch(TouchPhase::Moved, 1, {210, 300});
  EXPECT_EQ(body.position(), before + (Point{10, 0}));
}

class BodyOnASimulator : public FrameRig {
 protected:
  BodyOnASimulator() : FrameRig(simulator()) {}

  static SystemInfo simulator() {
    SystemInfo info = deviceProfile("android");
    info.environment = "simulator";
    return info;
  }
};

TEST_F(BodyOnASimulator, OneMousePlaysTwoFingers) {
  auto& body = stage.add<Rectangle>({.size = {600, 600}, .at = {320, 400}});
  PinchZoomRotate::addBody(frame, body);
  // The click leaves a second finger at x = 100. The drag then takes the distance from 200 to 400,
  // a scale of 2.
  driver.tap(Point{100, 400});
  driver.drag(Point{300, 400}, Point{500, 400});
  EXPECT_NEAR(body.xScale(), 2, 0.01);

  // After these two clicks a drag no longer zooms. With a finger still at x = 100 the distance
  // would go from 400 to 200 and bring the scale back to 1.
  for (int click = 0; click < 2; ++click) {
    driver.touchDown({100, 400});
    driver.touchUp({100, 400});
  }
  driver.drag(Point{500, 400}, Point{300, 400});
  EXPECT_NEAR(body.xScale(), 2, 0.01);
}

}  // namespace
}  // namespace zelvo
