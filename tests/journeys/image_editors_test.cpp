// The editors of galleries, slide shows and single pictures, and what the built app makes of their work.
#include <atomic>

#include <gmock/gmock.h>

#include "document/image_template.h"
#include "engine/bitmap.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "relay_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

constexpr const char* uploadPath = "/function/ImageUpload";
// As wide as the widest source that a kind stores, 1600, so the kinds that store 1200 must scale
// it down.
constexpr Size photoSize{1600, 1000};

/// Photo n is one shade of red, by which it is known wherever it turns up.
int numberOf(Color color) {
  // The inverse of the fill in queuePhoto(). Rounding absorbs what JPEG and scaling do to a
  // colour, up to half a step of 1/12: photo 5 has a red of 0.417, and a reading of 0.43 gives
  // 5.16, hence 5. Numbers above 12 would need a red above 1.
  return static_cast<int>(std::lround(color.red * 12));
}

// Feeds the app photos that can be told apart by colour, then reads their order back from the
// screen with onScreen() or from the uploaded files with stored(). stallUploads() and
// releaseUploads() go together around the steps that should happen while uploads are pending.
class ImageEditors : public RelayRig {
 protected:
  using RelayRig::RelayRig;

  void queuePhoto(int number) {
    const Path file = photos_ / fmt::format("{}.jpg", number);
    auto& photo = frame().stage.add<Rectangle>({.size = photoSize, .fill = {number / 12.0, 0.4, 0.6}});
    ASSERT_TRUE(frame().stage.capture(photo, photo.bounds(), 1).saveJpeg(file));
    // Needed for the capture alone; left on the stage, it would be part of the scene under test.
    photo.remove();
    surroundings().photos.push_back(file);
  }

  void addPhoto(int number, const Target& position = "#add_picture") {
    queuePhoto(number);
    driver().tap(position);
    run("tap @choose_existing");
    // An empty queue shows that the photo was taken from it, not yet that the editor has dealt
    // with it, hence the further wait.
    ASSERT_TRUE(driver().waitUntil([this] { return surroundings().photos.empty(); }));
    driver().wait(200ms);
  }

  // Positions count from 1, in cells 160 wide: the centres lie at 80, 240, 400 and 560.
  static Point cell(int position) { return {position * 160.0 - 80, 200}; }

  /// The photos in the gallery's first row.
  std::vector<int> onScreen() {
    std::vector<int> numbers;
    for (int position = 1; position <= 4; ++position) {
      const Color color = frame().stage.capture(Rect::centeredOn(cell(position), {4, 4})).pixel(1, 1);
      // The green of 0.4 that the photos share tells them from an empty cell or a button. Cells
      // without a photo are skipped, so the result gives the order but not the gaps.
      if (std::abs(color.green - 0.4) < 0.05) numbers.push_back(numberOf(color));
    }
    return numbers;
  }

  std::vector<int> stored() {
    std::vector<int> numbers;
    const Json link = storedLink(1);
    for (const Json& image : link["value"]["images"]) {
      numbers.push_back(numberOf(download(image["source"]["url"]).pixel(0, 0)));
    }
    return numbers;
  }

  /// Holds back the answers to uploads, of which the one with that number is a refusal.
  void stallUploads(int refused) {
    // The patience stays this short until releaseUploads() raises it.
    driver().setPatience(100ms);
    intercept(uploadPath, [this, refused](const test::ReceivedRequest& request) {
      // Counts from the first upload after the interception began, starting at 1. The others do
      // reach the backend, and it is the real answer that is held back.
      auto reply = ++uploads_ == refused ? test::ScriptedReply{R"({"result": false, "ErrorCode": 400})"}
                                         : pass(request);
      reply.fault = test::ScriptedReply::Fault::Stall;
      return reply;
    });
  }

  void releaseUploads(std::size_t count) {
    // The count includes uploads made before the stall: one finished photo and two stalled ones
    // make 3.
    ASSERT_TRUE(driver().waitUntil([&] { return requestsFor(uploadPath).size() == count; }));
    // Passing comes before the release, so that uploads sent from then on are no longer held.
    passAll();
    relay.releaseStalled();
    driver().setPatience(60s);
    run("expect @api_400\ntap @ok");
  }

 private:
  ScratchFolder photos_;
  // Counted in the relay's handler, which need not run on the test's thread.
  std::atomic<int> uploads_ = 0;
};

TEST_F(ImageEditors, AGalleryIsReorderedByDragging) {
  openLabelled("Image_Gallery");
  run("expect-no #done");
  for (int number = 1; number <= 4; ++number) addPhoto(number);
  driver().drag(cell(4), cell(1), 600ms, 1100ms);
  driver().wait(4200ms);
  EXPECT_THAT(onScreen(), ElementsAre(4, 1, 2, 3));

  // A photo added at a filled cell replaces the one there: 4, 1, 2, 3 becomes 4, 5, 2, 3, and
  // removing the third leaves 4, 5, 3.
  addPhoto(5, cell(2));
  driver().tap(cell(3));
  run("tap @remove_image\ntap #done\nexpect #home_screen");
  EXPECT_THAT(stored(), ElementsAre(4, 5, 3));

  test::Browser browser;
  visit(browser);
  // An image that hasn't loaded has a natural width of 0, so this waits for the pictures and not
  // just for their elements.
  browser.waitFor("[...document.querySelectorAll('.gallery img')].filter(i => i.naturalWidth).length == 3");
  const Json images = storedLink(1)["value"]["images"];
  for (int index = 0; const Json& image : images) {
    EXPECT_EQ(browser.evaluate(fmt::format("document.querySelectorAll('.gallery img')[{}].src", index++)),
              image["source"]["url"]);
  }

  run("tap #slot_1\nexpect #done");
  EXPECT_THAT(onScreen(), ElementsAre(4, 5, 3));
}

TEST_F(ImageEditors, DoneWaitsForTheUploadsAndLeavesOutTheOneThatFails) {
  openLabelled("Image_Gallery");
  addPhoto(1);
  // Photo 1 must be uploaded before the stall, or its upload could be the one counted as first and
  // refused.
  driver().settle();
  stallUploads(1);
  addPhoto(2);
  addPhoto(3);
  run("tap #done\nexpect ~\"Uploading\"");
  releaseUploads(3);
  run("expect #home_screen");
  EXPECT_THAT(stored(), ElementsAre(1, 3));
}

TEST_F(ImageEditors, AFailedUploadLeavesTheViewAndThePanelKeepsItsPicture) {
  openLabelled("Image_Gallery");
  for (int number = 1; number <= 3; ++number) addPhoto(number);
  driver().settle();
  stallUploads(1);
  addPhoto(4, cell(1));
  // The panel is opened for photo 2 while photo 4, which replaced photo 1, is still pending. When
  // that upload fails, photo 2 moves up to the first cell. The panel must still remove photo 2 and
  // leave 3; going by position, it would remove 3.
  driver().tap(cell(2));
  run("expect @remove_image");
  releaseUploads(4);
  run("tap @remove_image\nexpect-no @choose_existing");
  driver().settle();
  EXPECT_THAT(onScreen(), ElementsAre(3));
  run("tap #done\nexpect #home_screen");
  EXPECT_THAT(stored(), ElementsAre(3));
}

TEST_F(ImageEditors, DoneStoresNoScreenWhoseOnlyPictureFails) {
  openLabelled("Image_Single");
  stallUploads(1);
  addPhoto(1);
  run("tap #done\nexpect @uploading");
  releaseUploads(1);
  // The editor is back to its empty state, without Done, and the slot stays unfilled. It must
  // remain usable, which the next photo shows.
  run("expect #add_picture\nexpect-no #done\nexpect-no #loadingGear");
  EXPECT_TRUE(storedLink(1).is_null());

  addPhoto(2);
  run("tap #done\nexpect #home_screen");
  EXPECT_THAT(stored(), ElementsAre(2));
}

TEST_F(ImageEditors, EachKindStoresItsOwnSizesAndShowsInTheBuiltApp) {
  struct Kind {
    std::string id;
    int source;
    int thumbnail;
  };
  test::Browser browser;
  for (int slot = 0;
       const Kind& kind : {Kind{"Image_Gallery", 1200, 160}, Kind{"Image_Slideshow", 1600, 600},
                           Kind{"Image_Zoomable", 1600, 600}, Kind{"Image_Single", 1200, 600}}) {
    SCOPED_TRACE(kind.id);
    openLabelled(kind.id, ++slot);
    run("photo cancel\ntap #add_picture\nexpect-no @remove_image\ntap @take_a_photo\nexpect-no #done");
    driver().settle();
    addPhoto(1);
    // Replaces the first photo, so one image is stored, and its thumbnail must have the colour of
    // photo 2.
    addPhoto(2, "#picture");
    run("tap #done\nexpect #home_screen");

    const Json images = storedLink(slot)["value"]["images"];
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(download(images[0]["source"]["url"]).width(), kind.source);
    const Bitmap thumbnail = download(images[0]["thumbnails"][fmt::format("thumb{}", kind.thumbnail)]["url"]);
    EXPECT_EQ(thumbnail.width(), kind.thumbnail);
    EXPECT_EQ(numberOf(thumbnail.pixel(0, 0)), 2);
    visit(browser, slot);
    // The stored picture itself, or the backend's copy of it at a width that fits where it stands.
    browser.waitFor(
        fmt::format("((picture) => picture?.naturalWidth > 0 && new URL(picture.currentSrc).pathname === new "
                    "URL({}).pathname)"
                    "(document.querySelector('.screen:not(.covered) img'))",
                    toJsonText(images[0]["source"]["url"])));
  }
}

TEST_F(ImageEditors, ASlideShowTakesTenPictures) {
  openLabelled("Image_Slideshow");
  for (int number = 1; number <= 10; ++number) {
    addPhoto(number);
    // Moves on from the picture just added, to where the next one can be added.
    run("drag 500 600 100 600");
  }
  run("tap #add_picture\nexpect @no_more_than_10_images\ntap @ok\nexpect-no @choose_existing");
  // Back to a page that holds a picture: with one removed, there is room again and the choice
  // opens.
  run("drag 100 600 500 600\ntap #slides\ntap @remove_image\ntap #add_picture\nexpect @choose_existing");
  run("back\nexpect-no @choose_existing\nexpect #editor");
}

TEST_F(ImageEditors, AThumbnailThatCannotBeHadKeepsItsPosition) {
  openLabelled("Image_Gallery");
  for (int number = 1; number <= 2; ++number) addPhoto(number);
  run("tap #done\nexpect #home_screen");
  Json link = storedLink(1);
  // Only the thumbnail's address is replaced; the source stays as it was uploaded.
  link["value"]["images"][0]["thumbnails"]["thumb160"] = {{"url", relay.url() + "/gone.jpg"},
                                                          {"filename", "gone.jpg"}};
  document().getManifest().setLink(Link(link), 1);
  showHomeScreen();

  run("tap #slot_1\nexpect #done");
  EXPECT_EQ(driver().expect("#missing_picture").center(), cell(1));
  run("tap #missing_picture\ntap @remove_image\ntap #done\nexpect #home_screen");
  EXPECT_THAT(stored(), ElementsAre(2));
}

TEST_F(ImageEditors, AReusedEditorShowsOnlyTheContentOfTheMoment) {
  openLabelled("Image_Gallery");
  addPhoto(1);
  // Back leaves the editor without storing the picture. Picking the same template again must then
  // start empty, with nothing left over from the first visit.
  run("tap #picture\ntap #panel_outside\nexpect-no @remove_image\nback\npick Image_Gallery");
  run("expect #add_picture\nexpect-no #picture\nexpect-no #done");
}

}  // namespace
}  // namespace zelvo
