// The gestures of the views of pictures, and the sizing rules that they share.
#include <gmock/gmock.h>

#include "engine/image.h"
#include "engine/text.h"
#include "screens/templates/codes/bar_code_text.h"
#include "screens/templates/images/gallery_strip_view.h"
#include "screens/templates/images/gallery_view.h"
#include "screens/templates/images/images_utilities.h"
#include "screens/templates/images/single_image_view.h"
#include "screens/templates/images/slide_view.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Any picture will do for the gestures, so one from the app's own resources stands at every
// position.
const Filetable picture{Directory::Resource, "assets/images/qrcode.png"};

class ImageViews : public FrameRig {
 protected:
  // Builds a view whose two callbacks write into the fixture's lists, then fills positions from 1
  // up. The stage owns the view, so the reference is good until the view is removed.
  template <class View>
  View& show(int pictures, bool zoomable = false) {
    auto& view = stage.add<View>(
        frame,
        {.height = 1000,
         .zoomable = zoomable,
         .onAddButtonRelease = [this](int position, bool filled) { taps.emplace_back(position, filled); },
         .updateImagePosition = [this](int from, int to) { moves.emplace_back(from, to); }});
    for (int position = 1; position <= pictures; ++position) view.addImage(position, picture);
    driver.settle();
    return view;
  }

  /// With no wait for the screen to come to rest, which a shaking one never does.
  void touch(std::initializer_list<Point> path, Duration hold = 50ms) {
    // The hold decides what the gesture is: the usual 50 ms make a tap or a swipe, and the 1020 ms
    // that tests pass make a long press. The first move goes to the starting point itself and so
    // covers no distance. The wait at the end leaves time for pictures to glide into place.
    driver.touchDown(*path.begin());
    driver.wait(hold);
    for (const Point point : path) driver.touchMove(point);
    driver.touchUp(*std::rbegin(path));
    driver.wait(500ms);
  }

  std::vector<std::pair<int, bool>> taps;
  std::vector<std::pair<int, int>> moves;
};

// Centres of the first three cells of the gallery, which are 160 units wide and stand four to a
// row.
constexpr Point first{80, 80};
constexpr Point second{240, 80};
constexpr Point third{400, 80};

// With five pictures the add button is sixth, in the second column of the second row: 80 + 160 =
// 240 both ways. A press of 900 ms is a tap and one of 1020 ms starts the shaking, without a tap
// of its own.
TEST_F(ImageViews, APressInTheGalleryIsATapUntilASecondHasPassed) {
  auto& gallery = show<GalleryView>(5);
  EXPECT_EQ(driver.expect("#add_picture").center(), (Point{240, 240}));
  touch({second}, 900ms);
  touch({{240, 240}});
  EXPECT_FALSE(gallery.isShaking());
  touch({second}, 1020ms);
  EXPECT_TRUE(gallery.isShaking());
  EXPECT_THAT(taps, ElementsAre(Pair(2, true), Pair(6, false)));
}

TEST_F(ImageViews, AMoveBeforeTheLongPressScrollsTheGallery) {
  auto& gallery = show<GalleryView>(40);
  driver.touchDown({80, 880});
  // Five units are enough to make the press a scroll, so the 1200 ms that follow start no shaking.
  // The long move then brings up the add button, which 40 pictures in ten rows push below the
  // view.
  driver.touchMove({80, 875});
  driver.wait(1200ms);
  driver.touchMove({80, 100});
  driver.wait(200ms);
  driver.touchUp({80, 100});
  EXPECT_FALSE(gallery.isShaking());
  driver.tap("#add_picture");
  EXPECT_THAT(taps, ElementsAre(Pair(41, false)));

  // Removing position 1 each time works because the rest move up. One picture is left, and the
  // button is expected in the second cell on screen, so the view also has to scroll back.
  for (int removed = 0; removed < 39; ++removed) gallery.removeImage(1);
  EXPECT_EQ(driver.expect("#add_picture").center(), second);
}

TEST_F(ImageViews, ADragReportsEveryPositionThatItTakes) {
  auto& gallery = show<GalleryView>(3);
  // At 200 the finger is inside the second cell but 40 short of its centre, and 560 is the fourth
  // cell, where the add button stands. Neither counts as a new position.
  touch({first, {200, 80}, {560, 80}}, 1020ms);
  EXPECT_THAT(moves, IsEmpty());
  // The gallery is still shaking, so a drag needs no long press now. Each move is reported from
  // the position last taken: 1 to 2, then 2 to 3.
  touch({first, second, third});
  EXPECT_THAT(moves, ElementsAre(Pair(1, 2), Pair(2, 3)));

  gallery.stopShaking();
  for (const Point place : {first, second, third}) touch({place});
  EXPECT_THAT(taps, ElementsAre(Pair(1, true), Pair(2, true), Pair(3, true)));
}

// After the release the shaking has to last the 500 ms inside touch() and 3000 more, and be over
// another 600 ms later, so it ends by itself between 3.5 and 4.1 seconds. The tap that ends it is
// not reported as a tap on a picture.
TEST_F(ImageViews, TheShakingEndsWithATapATouchOutsideOrAWait) {
  auto& gallery = show<GalleryView>(3);
  const std::vector<Callback> endings{[&] { touch({second}); },
                                      [&] {
                                        touch({{320, 700}});
                                      },
                                      [&] { driver.wait(600ms); }};
  for (const Callback& ending : endings) {
    touch({first}, 1020ms);
    driver.wait(3000ms);
    EXPECT_TRUE(gallery.isShaking());
    ending();
    EXPECT_FALSE(gallery.isShaking());
  }
  EXPECT_THAT(taps, IsEmpty());
}

// The finger still holds the picture when it is removed. The moves that follow must find nothing
// to drag, and the shaking must still run out.
TEST_F(ImageViews, ThePictureBeingDraggedMayBeRemoved) {
  auto& gallery = show<GalleryView>(3);
  driver.touchDown(first);
  driver.wait(1020ms);
  gallery.removeImage(1);
  driver.touchMove(second);
  driver.touchUp(second);
  driver.wait(4100ms);
  EXPECT_FALSE(gallery.isShaking());
  EXPECT_THAT(moves, IsEmpty());
}

// Two slides and the place for adding make three positions. A travel of 40 is too short and 41
// turns the slide; swipes past either end change nothing. After that each removal moves the rest
// down, so the taps report 2, then 1, then 1 as an empty place.
TEST_F(ImageViews, ASwipeOfMoreThanFortyTurnsTheSlides) {
  auto& slides = show<SlideView>(2);
  for (const auto& [travel, current] :
       {std::pair{90, 1}, {-40, 1}, {-41, 2}, {-200, 3}, {-200, 3}, {41, 2}}) {
    touch({{320, 500}, {320.0 + travel, 500}});
    EXPECT_EQ(slides.current(), current) << travel;
  }
  driver.tap("#slides");
  slides.removeImage(1);
  driver.tap("#slides");
  slides.removeImage(1);
  driver.tap("#slides");
  EXPECT_THAT(taps, ElementsAre(Pair(2, true), Pair(1, true), Pair(1, false)));
}

TEST_F(ImageViews, OnlyAZoomablePictureFollowsAPinch) {
  for (const bool zoomable : {false, true}) {
    auto& view = show<SingleImageView>(1, zoomable);
    driver.pinch("#picture", 0.5);
    EXPECT_NEAR(driver.expect("#picture").width, zoomable ? 320 : 640, 5);
    // Removed so that the next pass finds only its own view under the same name.
    view.remove();
  }
}

// Two pictures are left after the removal. Positions are 128 apart, so 192 is the second picture
// and 320 the place for adding, reported as 3.
TEST_F(ImageViews, TheStripReportsItsPositions) {
  show<GalleryStripView>(3).removeImage(1);
  driver.tap(Point{192, 494});
  driver.tap(Point{320, 494});
  EXPECT_THAT(taps, ElementsAre(Pair(2, true), Pair(3, false)));
}

// The area is 200 by 400. Covering it takes the larger factor, so 100 by 50 grows by 8 to 800 by
// 400. Fitting takes the smaller one: 2 for that size, and 0.5 for 100 by 800. The plain rule only
// shrinks, and leaves a picture that already fits as it is.
TEST_F(ImageViews, APictureIsSizedForItsArea) {
  using namespace imagesUtilities;
  struct Case {
    void (*rule)(Image&, Size);
    Size before;
    Size after;
  };
  for (const Case& sized :
       {Case{scaleItWithMask, {100, 50}, {800, 400}}, Case{scaleIt, {100, 50}, {100, 50}},
        Case{scaleIt, {400, 100}, {200, 50}}, Case{fitImageInScreen, {100, 50}, {200, 100}},
        Case{fitImageInScreen, {100, 800}, {50, 400}}}) {
    auto& image = stage.add<Group>().add<Image>({.file = picture.filename, .size = sized.before});
    sized.rule(image, {200, 400});
    EXPECT_EQ(image.size(), sized.after);
  }
}

TEST_F(ImageViews, TheSampleSlidesShowWholeAndInASlideShow) {
  auto& view = stage.add<SlideView>(frame, {.height = 1000});
  for (int slide = 1; slide <= 3; ++slide) {
    const std::string name = "slide" + std::to_string(slide) + ".jpg";
    Group& sample = imagesUtilities::addImage(stage, name);
    const auto& image = dynamic_cast<const Image&>(*sample.children().front());
    EXPECT_TRUE(image.isLoaded()) << name;
    EXPECT_EQ(image.naturalSize(), (Size{640, 960})) << name;
    sample.remove();
    view.addImage(slide, Filetable{Directory::Resource, imagesUtilities::sampleSlides + name});
  }
  view.jumpToImage(2);
  driver.settle();
  // The night sky of the second slide.
  const Color sky = colorAt({320, 60});
  EXPECT_LT(sky.red, 0.2);
  EXPECT_GT(sky.blue, 0.3);
  shot("sample_slide_2");
}

// Groups hold 1, 5, 5 and 1 characters, 12 in all, and "x" fills the places that the eight digits
// leave over.
TEST_F(ImageViews, TheDigitsOfABarCodeStandInFourGroups) {
  auto& digits = stage.add<BarCodeText>();
  digits.setText("12345678");
  std::vector<std::string> groups;
  for (const auto& group : digits.children()) groups.push_back(dynamic_cast<Text&>(*group).text());
  EXPECT_THAT(groups, ElementsAre("1", "23456", "78xxx", "x"));
}

}  // namespace
}  // namespace zelvo
