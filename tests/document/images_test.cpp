/*
 * Follows pictures from a temporary file through upload and thumbnails into the app's folder, with
 * a fake backend that holds each upload and resize until the test answers it. Requests are
 * answered oldest first, so a test steers an outcome by the order in which it adds pictures and
 * replies. Copies of a picture, in an open row, a saved row or a list, share one upload and its
 * result. The later tests check how this meets the editing steps: submitting waits for uploads,
 * and discarding a row must not disturb them.
 */
#include "document/document_fixture.h"

namespace zelvo {
namespace {

using State = ImageUploadResult::State;

class Pictures : public DocumentFixture {
 protected:
  void upload(ImageData& picture, const ImageUploadOptions& options = {}) {
    picture.uploadAndCreateThumbnails(backend, options, screen,
                                      [this](const auto& result) { results.push_back(result); });
  }

  // Works without waiting because the fake backend answers a download at once. "no answer" means
  // that the callback didn't run, "none" that it ran without finding a file.
  std::string sourceOf(const ImageData& picture) {
    std::string name = "no answer";
    picture.getSource(backend, screen, {},
                      [&](std::optional<Filetable> found) { name = found ? found->filename : "none"; });
    return name;
  }

  /// Saves a row whose picture is still uploading, and opens it again.
  void reopenRowWithUpload() {
    openSlot(1, "List_Simple_Round");
    beginRow("row");
    controller.getRecord()->setImage(backend, backend.newPicture("a.jpg"));
    controller.submitRow();
    controller.rowSelected(1);
  }

  // Reads the file afresh, so it shows what was saved and not what the controller holds in memory.
  std::optional<ImageData> savedRowPicture() {
    return Manifest::load(file).value().getLink(1)->getValue<ListTemplate>()->getRecord(1)->getImage();
  }

  std::vector<ImageUploadResult> results;
};

TEST_F(Pictures, AnUploadBelongsToTheAppThatItBeganUnder) {
  ImageData picture = backend.newPicture("a.png", {160, 320});
  upload(picture, {.moveSource = true});
  // The owner changes while the upload is under way. The resizes asked for afterwards must still
  // go to app "1", and the files into App-1.
  backend.owner = {"2", "App-2"};
  backend.answer();
  backend.answer();
  EXPECT_TRUE(results.empty());
  // One upload and two resizes make three answers, and the result comes with the last. The fake's
  // date starts at 100 and goes up by one each time, hence 103.
  backend.answer();

  EXPECT_EQ(backend.uploads.at(0).fileType, "png");
  EXPECT_EQ(backend.resizes.at(1).appId, "1");
  EXPECT_EQ(backend.resizes.at(1).width, 320);
  EXPECT_EQ(backend.resizes.at(1).imageUrl, "https://files.example/a.png");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].appId, "1");
  EXPECT_EQ(results[0].lastUpdatedUtc, 103);
  EXPECT_EQ(readFile(folders.documents / "App-1/a.png"), "a.png");
  // The thumbnail is a jpg although its source is a png. Its text is the temporary file's name,
  // which the fake writes as content.
  EXPECT_EQ(readFile(folders.documents / "App-1/a_w320.jpg"), "320a.png");
  EXPECT_TRUE(std::filesystem::is_empty(folders.temporary));

  upload(picture);
  // The picture is uploaded already, so the result comes at once and no second request is made.
  EXPECT_TRUE(results.at(1).completed());
  EXPECT_EQ(backend.uploads.size(), 1u);
}

TEST_F(Pictures, TheUploadReplyCanStandForTheThumbnails) {
  ImageData picture = backend.newPicture("a.jpg", {326});
  upload(picture, {.uploadName = "background.jpg", .useUploadReply = true});
  backend.answer();
  EXPECT_EQ(backend.uploads.at(0).fileName, "background.jpg");
  EXPECT_TRUE(backend.resizes.empty());
  // The address ends in a.jpg, not background.jpg, because the fake builds it from the name of the
  // local file.
  EXPECT_EQ(picture.toJson()["thumbnails"]["thumb326"]["url"], "https://files.example/a.jpg");

  manifest().setBackgroundImage(picture);
  std::optional<Filetable> shown;
  manifest().backgroundImage()->getThumbnail(backend, screen, {}, [&](auto found) { shown = found; });
  EXPECT_EQ(shown, (Filetable{Directory::Documents, "App-1/a_w326.jpg"}));
}

TEST_F(Pictures, AFailedStepEndsTheUploadOnce) {
  ImageData picture = backend.newPicture("a.jpg", {160, 320});
  upload(picture);
  backend.answer();
  backend.reply(std::nullopt);
  // The second resize still gets its answer, but the upload has ended with the first one's failure
  // and must not report again. The source did arrive, so the picture is no longer temporary.
  backend.answer();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].state, State::Failed);
  EXPECT_FALSE(picture.isTemp());
}

TEST_F(Pictures, AreDownloadedOnlyWhenTheyAreMissing) {
  ImageData picture = backend.newPicture("a.jpg");
  upload(picture);
  EXPECT_EQ(sourceOf(picture), "a.jpg");
  backend.answer();
  backend.online = false;
  // The upload didn't move the source, so App-1 has no copy and a download is tried. It fails
  // offline and works on the next call; the third call finds the file on disk, which makes two
  // downloads.
  EXPECT_EQ(sourceOf(picture), "none");
  backend.online = true;
  EXPECT_EQ(sourceOf(picture), "App-1/a.jpg");
  EXPECT_EQ(sourceOf(picture), "App-1/a.jpg");
  EXPECT_EQ(backend.downloads.size(), 2u);
  picture.deleteLocalFiles(backend);
  EXPECT_FALSE(filePathExists(folders.documents / "App-1/a.jpg"));
}

TEST_F(Pictures, AStoredFileNameReachesNothingButAPicture) {
  // Puts a manifest on disk for the stored names to point at. Neither looking up such a picture
  // nor deleting its files may touch it.
  ASSERT_TRUE(save());
  for (const char* name : {"manifest.json", "../App-1/manifest.json", ""}) {
    const auto picture =
        ImageData::read({{"_class", "Image"}, {"source", {{"url", "u"}, {"filename", name}}}});
    EXPECT_EQ(sourceOf(*picture), "none");
    picture->deleteLocalFiles(backend);
    EXPECT_TRUE(filePathExists(file)) << name;
  }
}

TEST_F(Pictures, RemovingOneAbortsItsUpload) {
  ImageTemplate list;
  ImageData picture = backend.newPicture("a.jpg", {160});
  list.addImage(backend, picture);
  upload(picture);
  list.removeImage(backend);
  // The reply arrives after the removal. It must neither start the resize nor add a second result,
  // and the temporary file stays readable.
  backend.answerAll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].state, State::Aborted);
  EXPECT_TRUE(backend.resizes.empty());
  EXPECT_EQ(sourceOf(picture), "a.jpg");
}

TEST_F(Pictures, TheOneThatFailsDropsOutWhereverItStands) {
  ImageTemplate list;
  const auto names = [&] {
    std::string joined;
    for (const ImageData& picture : list.getImageArray()) joined += picture.toJson()["source"]["filename"];
    return joined;
  };
  for (const char* name : {"a", "b", "c"}) list.addImage(backend, backend.newPicture(name));
  // The order becomes c, a, b, while the requests still wait as a, b, c. The failure therefore
  // hits "b", now at the end, and the list must find it by identity rather than by its old
  // position.
  list.updateImageIndex(3, 1);
  backend.answer();
  backend.reply(std::nullopt);
  EXPECT_EQ(names(), "ca");
  // Without a position the second picture is replaced, giving "cd"; position 1 then turns "c" into
  // "e".
  list.replaceImage(backend, backend.newPicture("d"));
  list.replaceImage(backend, backend.newPicture("e"), 1);
  EXPECT_EQ(names(), "ed");
}

TEST_F(Pictures, DoneWaitsUnderTheGearForEveryUpload) {
  openSlot(1, "Other_ContentBlock3_Button1");
  controller.getTemplateData<ContentBlockTemplate>()->setImage(backend, backend.newPicture("a.jpg"));
  beginRow("button");
  choose("Image_Gallery");
  for (const char* name : {"b.jpg", "c.jpg"}) {
    controller.getTemplateData<ImageTemplate>()->addImage(backend, backend.newPicture(name));
  }
  controller.submitRow();
  controller.submitIndex(screen, [] { FAIL() << "the screen has gone"; });
  // Ends the scope that the callback is tied to. The callback is dropped, but the submission goes
  // on and the file is written at the end.
  screen.end();
  EXPECT_EQ(host.gear, "0/3");

  backend.answer();
  backend.reply(std::nullopt);
  host.runTimers();
  // A failed upload counts as done, or the gear would stay forever. The link is held back until
  // the third answer.
  EXPECT_EQ(host.gear, "2/3");
  EXPECT_TRUE(controller.linksEmpty());

  backend.answer();
  host.runTimers();
  EXPECT_EQ(host.gear, "");
  EXPECT_THAT(*readFile(file), AllOf(testing::HasSubstr("c.jpg"), Not(testing::HasSubstr("b.jpg"))));
}

TEST_F(Pictures, ACopyMadeDuringTheUploadSharesItsOutcome) {
  for (const bool succeeds : {true, false}) {
    // Empties the slot, so that the second pass begins on a new list like the first.
    manifest().clearLink(1);
    reopenRowWithUpload();
    controller.submitRow();
    controller.submitIndex();
    succeeds ? backend.answer() : backend.reply(std::nullopt);
    host.runTimers();
    EXPECT_EQ(host.gear, "");
    const auto picture = savedRowPicture();
    // After a failure the saved row may have no picture or a temporary one; either counts as not
    // uploaded.
    EXPECT_EQ(picture && !picture->isTemp(), succeeds);
  }
}

TEST_F(Pictures, ADroppedRemovalDoesntAbortTheSavedRowsUpload) {
  reopenRowWithUpload();
  // Removes the picture from the open row only. The saved row still has it, so the upload must run
  // on after the discard.
  controller.getRecord()->setImage(backend, std::nullopt);
  controller.discardRowChanges();
  backend.answer();
  controller.submitIndex();
  EXPECT_FALSE(savedRowPicture().value().isTemp());
}

TEST_F(Pictures, SettingTheSamePictureAgainChangesNothing) {
  ListRecord row("List_Simple_Round");
  const ImageData picture = backend.newPicture("a.jpg", {160});
  row.setImage(backend, picture);
  row.setImage(backend, picture);
  backend.answerAll();
  // Replacing a picture with itself must not clear away the old one's files, which are the new
  // one's as well.
  row.setImage(backend, row.getImage());
  EXPECT_EQ(backend.uploads.size(), 1u);
  EXPECT_TRUE(filePathExists(folders.documents / "App-1/a_w160.jpg"));
}

TEST_F(Pictures, AStoredTemporaryPictureIsNotWaitedFor) {
  // Marked temporary in the stored data, but with no upload running in this session. Counting it
  // as pending would mean waiting for an answer that can't come.
  const ImageTemplate list(*parseJson(R"({"images": [{"_class": "Image", "_temp": true}]})"));
  EXPECT_EQ(list.getNumberOfPendingImages(), 0);
}

}  // namespace
}  // namespace zelvo
