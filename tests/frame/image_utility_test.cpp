/*
 * Tries out picking, scaling, cropping, downloading and uploading pictures against scripted
 * surroundings. A test first sets what the surroundings, server or backend will answer, then calls
 * the method and reads what came back. Scaling and cropping answer at once; the other calls report
 * to a handler, which in most tests writes a file name or "nothing" into a shared list, so a
 * report that never came shows as a missing entry.
 */
#include "frame/image_utility.h"

#include "document/fakes.h"
#include "frame/photo_trimmer.h"
#include "support/frame_rig.h"
#include "support/marked_photo.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

class Images : public FrameRig {
 protected:
  using FrameRig::FrameRig;

  Path pathOf(const Filetable& file) const { return *frame.folders.pathOf(file); }
  // Writes PNG data whatever the name's ending says, so photo.jpg holds a PNG here. The check is
  // an EXPECT because an ASSERT can't stand in a function that returns a value.
  Filetable savePhoto(const std::string& name, Size size) {
    Filetable file{.filename = name};
    EXPECT_TRUE(markedPhoto(stage, size).savePng(pathOf(file)));
    return file;
  }
  ImageUtility::FileHandler record() {
    return [this](std::optional<Filetable> file) { results.push_back(file ? file->filename : "nothing"); };
  }

  ImageUtility& images = frame.imageUtility;
  std::vector<std::string> results;
};

TEST_F(Images, PhotosArriveInNewTemporaryFiles) {
  surroundings.photos = {pathOf(savePhoto("holiday.png", {40, 30})), std::nullopt};
  images.takePhoto(scope, {}, record());
  driver.settle();
  images.chooseFromLibrary(scope, {}, record());
  driver.settle();

  EXPECT_EQ(results, (std::vector<std::string>{"image1~temp.jpg", "nothing"}));
  EXPECT_EQ(Bitmap::load(pathOf({.filename = results[0]}))->width(), 40);
  // Number 3 is next although only one file was delivered: the choice that ended in nothing used
  // up number 2.
  EXPECT_EQ(images.newFiletable().filename, "image3~temp.jpg");
}

TEST_F(Images, AccessIsAskedForAndARefusalIsSilent) {
  surroundings.access[PhotoSource::Camera] = Access::MustAsk;
  surroundings.photos = {pathOf(savePhoto("holiday.png", {40, 30}))};
  for (const bool grants : {false, true}) {
    surroundings.grantsAccess = grants;
    images.takePhoto(scope, {.file = Filetable{.filename = "mine.jpg"}}, record());
    driver.settle();
  }
  // One entry for two rounds: a refusal doesn't call the handler at all, not even with an empty
  // answer.
  EXPECT_EQ(results, std::vector<std::string>{"mine.jpg"});
}

TEST_F(Images, WithoutACameraOrALibraryTheSettingsAreOffered) {
  surroundings.access = {{PhotoSource::Camera, Access::Unavailable},
                         {PhotoSource::Library, Access::Unavailable}};
  images.chooseFromLibrary(scope, {}, record());
  driver.expect("Photos unavailable");
  driver.tap("OK");
  images.takePhoto(scope, {}, record());
  driver.expect("Camera unavailable");
  driver.tap("Open Settings");
  driver.settle();

  EXPECT_EQ(surroundings.openedUrls, std::vector<std::string>{"app-settings:"});
  EXPECT_TRUE(results.empty());
}

TEST_F(Images, ScaledCopiesAreNamedAfterTheirWidth) {
  // The width goes in before each dot, so a name with two dots carries it twice. A name with
  // "~temp" has it once, before that mark, and a name with neither has it at the end.
  const struct {
    const char* source;
    const char* copy;
  } cases[] = {
      {"image1~temp.jpg", "image1_w512~temp.jpg"}, {"a.b.jpg", "a_w512.b_w512.jpg"}, {"bare", "bare_w512"}};
  for (const auto& [name, copyName] : cases) {
    const Filetable source = savePhoto(name, {1024, 300});
    const auto copy = images.scaleImage(source, {.width = 512});
    ASSERT_EQ(copy, (Filetable{Directory::Temporary, copyName, 512}));
    EXPECT_EQ(Bitmap::load(pathOf(*copy))->height(), 150);
    EXPECT_EQ(Bitmap::load(pathOf(source))->width(), 1024);
    EXPECT_EQ(images.scaleImage(source, {.width = 512, .hdImage = true})->filename, name);
  }
}

TEST_F(Images, OnlyANarrowerPictureIsCopiedAsItIs) {
  const Filetable narrow = savePhoto("narrow.png", {300, 200});
  // A picture 300 wide is copied byte for byte when 320 is asked for, but encoded anew for exactly
  // 300: an equal width doesn't count as narrower.
  EXPECT_EQ(readFile(pathOf(*images.scaleImage(narrow, {.width = 320}))), readFile(pathOf(narrow)));
  EXPECT_TRUE(readFile(pathOf(*images.scaleImage(narrow, {.width = 300})))->starts_with("\xFF\xD8"));
}

TEST_F(Images, AnOldCopyDoesNotStandInForAFileThatIsNoPicture) {
  const Filetable source = savePhoto("photo.jpg", {600, 400});
  ASSERT_TRUE(images.scaleImage(source, {.width = 100}));
  ASSERT_TRUE(writeFile(pathOf(source), "not a picture"));
  EXPECT_FALSE(images.scaleImage(source, {.width = 100}));
  EXPECT_FALSE(images.scaleImage({.filename = "../photo.jpg"}, {.width = 100}));
}

TEST_F(Images, ACropKeepsItsShapeAndIsAtMost2048Long) {
  const Path file = dataFolder / "crop.jpg";
  // The rectangle sticks out at the left, top and right, yet its own shape is kept: 3600 by 900 is
  // 4 to 1, so 2048 goes with 512. Clipping it to the picture first would leave 3000 by 800 and a
  // height of 546.
  ASSERT_TRUE(cropImage(markedPhoto(stage, {3000, 1000}), file, {-50, -100, 3600, 900}));
  EXPECT_EQ(Bitmap::load(file)->width(), 2048);
  EXPECT_EQ(Bitmap::load(file)->height(), 512);
}

TEST_F(Images, OnlyAMissingPictureIsDownloaded) {
  test::ScriptedServer server;
  server.answerWith({.body = test::onePixel});
  for (int time = 0; time < 2; ++time) {
    images.getImage(scope, {.url = server.url() + "/a.jpg", .filename = "a.jpg"}, record());
    driver.settle();
  }
  EXPECT_EQ(server.requests().size(), 1);

  server.answerWith({.status = 404});
  images.getImage(scope, {.url = server.url() + "/b.jpg", .filename = "b.jpg"}, record());
  driver.settle();
  EXPECT_EQ(results, (std::vector<std::string>{"a.jpg", "a.jpg", "nothing"}));
}

TEST_F(Images, ABackgroundIsUploadedWithItsThumbnail) {
  FakeImageBackend backend(frame.folders);
  std::vector<std::optional<UploadedImage>> outcomes;
  const auto upload = [&](const Filetable& file) {
    images.uploadAndSetSplashScreen(backend, scope, {file, 326, "background.jpg"},
                                    [&](auto outcome) { outcomes.push_back(outcome); });
  };
  upload(savePhoto("crop.jpg", {844, 600}));
  backend.answerAll();
  ASSERT_TRUE(outcomes.at(0));
  EXPECT_FALSE(outcomes[0]->image.isTemp());
  EXPECT_TRUE(outcomes[0]->result.lastUpdatedUtc);
  EXPECT_EQ(backend.uploads.at(0).fileName, "background.jpg");
  EXPECT_EQ(backend.resizes.at(0).width, 326);

  // This time the backend isn't told to answer: the missing file ends the upload before anything
  // is sent, so the count of uploads stays at 1.
  upload({.filename = "missing.jpg"});
  driver.expect("This picture can't be used");
  EXPECT_FALSE(outcomes.at(1));
  EXPECT_EQ(backend.uploads.size(), 1);
}

class ImagesOnAndroid : public Images, public testing::WithParamInterface<std::pair<std::string, bool>> {
 protected:
  ImagesOnAndroid() : Images(android(GetParam().first)) {}

  static SystemInfo android(const std::string& version) {
    SystemInfo info = deviceProfile("android");
    info.platformVersion = version;
    return info;
  }
};

TEST_P(ImagesOnAndroid, OldVersionsAreWarnedOnceForEachScreen) {
  const auto isWarned = [this](const std::string& screenKey) {
    images.chooseFromLibrary(scope, {.screenKey = screenKey}, record());
    driver.settle();
    const bool warned = driver.sees("Choose a small picture");
    if (warned) driver.tap("OK");
    driver.settle();
    return warned;
  };
  // Stands in for a request whose own key is empty. The second call below therefore counts as
  // "gallery", which has had its warning, while "icon" is a new screen and gets one.
  images.setScreenKeySource(scope, [] { return "gallery"; });
  EXPECT_EQ(isWarned("gallery"), GetParam().second);
  EXPECT_FALSE(isWarned(""));
  EXPECT_EQ(isWarned("icon"), GetParam().second);
  EXPECT_EQ(results.size(), 3);
}

// The limit lies between 4.3.1 and 4.4, and a version that can't be read counts as old. "10"
// guards against comparing as text, where it would sort before "4.4".
INSTANTIATE_TEST_SUITE_P(, ImagesOnAndroid,
                         testing::Values(std::pair{"4.3.1", true}, std::pair{"unknown", true},
                                         std::pair{"4.4", false}, std::pair{"10", false}));

}  // namespace
}  // namespace zelvo
