// The apps list and its records against a backend that answers late, oddly or not at all.
#include <cerrno>
#include <future>

#include <gmock/gmock.h>

#include "account/document_uploads.h"
#include "account/scripted_account.h"
#include "base/zip.h"
#include "support/file_faults.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests tell documents apart by their description: entry("b", 10) also makes the server offer
// a document described as "b10". haveTwoApps() leaves "a" at 20, which is selected, and "b" at 10.
class Apps : public ScriptedAccount {
 protected:
  Path documentOf(const AppId& id) const { return apps.getApp(id)->getFolder() / Manifest::fileName; }
  bool open(const AppId& id) {
    return await([&](auto done) { apps.appSelected(id, scope, done); });
  }
  /// Has the description saved, and answers at once, before it is written.
  void beginToDescribe(const std::string& text) {
    document.getManifest().putAttribute(Manifest::Attribute::Description, text);
    loop.dispatch([&] { document.saveManifest(); });
  }
  void describe(const std::string& text) {
    beginToDescribe(text);
    // An empty queue means that the text has been written. A failed ASSERT leaves just this
    // helper, not the test.
    ASSERT_TRUE(driver.waitUntil([&] { return engine.files.pendingCount() == 0; }));
  }
  /// The description in the document of an upload.
  static std::string uploadedIn(const ReceivedRequest& request) {
    // The archive is the one part of a multipart body. The first blank line, four characters long,
    // ends the part's headers, and the last "\r\n--" begins the closing boundary. Searching for
    // that from the back passes over equal bytes inside the archive.
    const auto begin = request.body.find("\r\n\r\n") + 4;
    const auto archive = request.body.substr(begin, request.body.rfind("\r\n--") - begin);
    return Json::parse(zip::extractEntry(archive, Manifest::fileName).value()).at("description");
  }
  std::vector<std::string> reminders() {
    std::vector<std::string> texts;
    for (const auto& reminder : phone.platform().schedule().pending()) texts.push_back(reminder.text);
    return texts;
  }
};

// Apps are listed newest first, not in the order of the reply. The entry of another type is
// dropped, the one with only an AppGuid goes by that, and an archive serves as a document as well
// as plain JSON.
TEST_F(Apps, SynchronisationAddsReplacesAndRemoves) {
  signIn();
  Json foreign = entry("f", 50), zipped = entry("z", 5);
  foreign["AppTypeId"] = 7;
  zipped["AppGuid"] = "z";
  zipped.erase("UserAppGuid");
  zipped["AppManifestURL"] = server.url() + "/z.zip";
  // The first entry climbs out of the app's folder and must not be written there, yet the manifest
  // beside it is used.
  answer("/z.zip", {*zip::compress({{"../escaped", "x"}, {"manifest.json", R"({"description":"zipped"})"}})});
  list({entry("b", 10), foreign, zipped, entry("a", 20)});
  EXPECT_THAT(ids(), ElementsAre("a", "b", "z"));
  EXPECT_EQ(description("z"), "zipped");
  EXPECT_FALSE(filePathExists(frame.folders.documents / "escaped"));

  apps.appSelected("b");
  // The next list must keep this mark and the document, since its 19 is older than the 20 at hand.
  apps.getApp("a")->setMenuChanged();
  // A leftover that has to go when a newer document of "b" arrives.
  const Path stale = apps.getApp("b")->getFolder() / "old.jpg";
  ASSERT_TRUE(writeFile(stale, "x"));
  list({entry("a", 19), entry("b", 30)});
  EXPECT_THAT(ids(), ElementsAre("b", "a"));
  EXPECT_EQ(description("a"), "a20");
  EXPECT_TRUE(apps.getApp("a")->isMenuChanged());
  EXPECT_EQ(document.getManifest().getAttribute(Manifest::Attribute::Description).text(), "b30");
  EXPECT_FALSE(filePathExists(stale));
  EXPECT_EQ(description("z"), "no document");

  // The lists are equally long, so "b" stays.
  list({entry("a", 20), entry("c", 1)});
  EXPECT_THAT(ids(), ElementsAre("b", "a", "c"));
  list({});
  EXPECT_THAT(ids(), IsEmpty());
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_EQ(description("a"), "no document");
}

// The replies break at different depths: the flag, the list, an entry, its id, its time. An id
// with "../" would lead out of the documents folder. Neither the stored list, compared as raw
// text, nor a document may change.
TEST_F(Apps, ASenselessListChangesNothing) {
  haveTwoApps();
  const Path file = frame.folders.documents / "appslist.txt";
  const auto stored = readFile(file);
  for (const char* members : {
           R"({})",
           R"({"HasApps": 0})",
           R"({"HasApps": true})",
           R"({"HasApps": true, "UserApps": []})",
           R"({"HasApps": true, "UserApps": {"a": 1}})",
           R"({"HasApps": true, "UserApps": [7]})",
           R"({"HasApps": true, "UserApps": [{"UserAppGuid": "../x", "LastUpdatedUTC": 1}]})",
           R"({"HasApps": true, "UserApps": [{"UserAppGuid": "a", "LastUpdatedUTC": "soon"}]})",
       }) {
    accept("/GetAppsForUser", Json::parse(members));
    synchronise();
    EXPECT_EQ(readFile(file), stored) << members;
    EXPECT_EQ(description("b"), "b10") << members;
  }
}

// The document and its time change together. As a failed download leaves "b" at 10, the entry at
// 30 still counts as newer in the next list and is fetched again.
TEST_F(Apps, ANewerEntryCostsTheDocumentOnlyOnceItsOwnHasArrived) {
  haveTwoApps();
  // Made once, outside the loop, because entry() would put a good document back in place of the
  // bad reply.
  const Json newer = entry("b", 30);
  for (const ScriptedReply& reply : {ScriptedReply{"{}", 500}, {"[]"}, {"<html>"}, {"PK\3\4"}}) {
    answer("/b/manifest.json", reply);
    list({entry("a", 20), newer});
    EXPECT_EQ(description("b"), "b10");
    EXPECT_EQ(apps.getApp("b")->lastUpdatedUtc(), 10);
  }
  list({entry("a", 20), entry("b", 30)});
  EXPECT_EQ(description("b"), "b30");

  // Without a manifest URL there is nothing to fetch, so the name changes and the document stays.
  list({entry("a", 20), {{"UserAppGuid", "b"}, {"AppName", "Renamed"}, {"LastUpdatedUTC", 40}}});
  EXPECT_EQ(description("b"), "b30");
  EXPECT_EQ(apps.getApp("b")->getAppName(), "Renamed");
}

// A damaged document is fetched again. If that fails too, no app is selected, not even "a", which
// was before, and an upload then fails without sending a request.
TEST_F(Apps, AnAppWhoseDocumentCantBeFetchedDoesntOpen) {
  haveTwoApps();
  ASSERT_TRUE(writeFile(documentOf("b"), "{ damaged"));
  answer("/b/manifest.json", {"<html>"});
  EXPECT_FALSE(open("b"));
  EXPECT_THAT(errors, ElementsAre(100));
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_FALSE(await([&](auto done) { apps.SetAppManifest(scope, done); }));
  EXPECT_THAT(requestsTo("/SetAppManifestZip"), IsEmpty());

  // Called for its side effect of offering a good document again.
  entry("b", 10);
  EXPECT_TRUE(open("b"));
  EXPECT_EQ(description("b"), "b10");

  // An app without a manifest URL has nothing to download, and opens with a document that has no
  // description.
  list({entry("a", 20), entry("b", 10), {{"UserAppGuid", "new"}, {"LastUpdatedUTC", 1}}});
  EXPECT_TRUE(open("new"));
  EXPECT_FALSE(document.getManifest().getAttribute(Manifest::Attribute::Description));
  EXPECT_EQ(apps.appSelected("unknown", scope, [](bool) { ADD_FAILURE(); }), nullptr);
}

// "b" has to be fetched, as its file is gone, and "a" is selected meanwhile. The completion for
// "b" must then get false, and the document of "a" must stay open.
TEST_F(Apps, ALateDocumentIsntOpenedOverAnotherApp) {
  haveTwoApps();
  removePath(documentOf("b"));
  EXPECT_FALSE(await([&](auto done) {
    apps.appSelected("b", scope, done);
    apps.appSelected("a");
  }));
  EXPECT_EQ(document.getManifest().getAttribute(Manifest::Attribute::Description).text(), "a20");
}

// The rename and the publication are asked for "b", and "a" is selected before either is answered.
// The replies must still reach the record of "b". Ending the screen's scope silences the
// completions, which would fail the test, but not the effects of the replies.
TEST_F(Apps, RepliesActOnTheAppThatTheyWereAskedFor) {
  haveTwoApps();
  apps.appSelected("b");
  acceptUploads();
  accept("/SetAppInfo");
  accept("/publishapplication", {{"Published", true}});
  Scope screen;
  loop.dispatch([&] {
    apps.registerOrUpdateApp({"Renamed"}, screen, [](bool) { ADD_FAILURE(); });
    apps.publishApp(screen, [](PublishResult) { ADD_FAILURE(); });
    apps.appSelected("a");
    screen.end();
  });
  driver.settle();
  EXPECT_THAT(ids(), ElementsAre("b", "a"));
  EXPECT_EQ(apps.getApp("b")->getAppName(), "Renamed");
  EXPECT_EQ(apps.getApp("b")->getManifestUrl(), "http://host/new.zip");
  EXPECT_TRUE(apps.getApp("b")->isPublished());
  EXPECT_EQ(apps.getAppName(), "a");
  EXPECT_FALSE(apps.getApp()->isPublished());

  accept("/DeleteUserApp");
  EXPECT_TRUE(await([&](auto done) {
    apps.deleteApp("b", scope, done);
    apps.touchApp();
  }));
  EXPECT_THAT(ids(), ElementsAre("a"));
  EXPECT_EQ(apps.getAppName(), "a");
}

// The selection changes while each request is under way, once from "a" to "b" and once back. The
// new icon must land on "a", and the reset must leave it there.
TEST_F(Apps, AnIconChangesOnTheAppThatItWasAskedFor) {
  haveTwoApps();
  const Filetable picture = apps.getApp()->fileInFolder(Manifest::fileName);
  accept("/ImageUpload", {{"ImageURL", server.url() + "/icon"}});
  accept("/reseticon");
  EXPECT_TRUE(await([&](auto done) {
    apps.setIcon(picture, scope, done);
    apps.appSelected("b");
  }));
  EXPECT_FALSE(apps.getApp("b")->getIconUrl());
  EXPECT_TRUE(await([&](auto done) {
    apps.resetIcon(scope, done);
    apps.appSelected("a");
  }));
  EXPECT_EQ(apps.getApp("a")->getIconUrl(), server.url() + "/icon");
}

// The reply would make "c" out of the new app, but "b" has been opened by then. The registration
// must answer false, and the next save must go to the folder of "b".
TEST_F(Apps, ALateRegistrationDoesntTakeAnotherAppsDocument) {
  haveTwoApps();
  apps.newApp();
  accept("/SetAppInfo", {{"UserAppGuid", "c"}, {"AssetsPathUrl", "u"}});
  EXPECT_FALSE(await([&](auto done) {
    apps.registerOrUpdateApp({"New"}, scope, done);
    apps.appSelected("b");
  }));
  describe("for b");
  EXPECT_EQ(description("b"), "for b");
  EXPECT_EQ(description("c"), "no document");
}

TEST_F(Apps, DeletingTheSelectedAppClosesItsDocument) {
  haveTwoApps();
  accept("/DeleteUserApp");
  EXPECT_TRUE(await([&](auto done) { apps.deleteApp("a", scope, done); }));
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_THROW(document.saveManifest(), std::logic_error) << "a stray save would bring the folder back";
}

// The first upload stalls at the server while two more are asked for. Those share one follow-up,
// so three completions succeed with two requests.
TEST_F(Apps, OverlappingUploadsLeaveTheBackendWithTheLatestDocument) {
  haveTwoApps();
  acceptUploads(stalled);
  int succeeded = 0;
  for (const char* text : {"first", "second", "third"}) {
    beginToDescribe(text);
    apps.SetAppManifest(scope, [&](bool uploaded) { succeeded += uploaded; });
  }
  awaitRequests("/SetAppManifestZip", 1);
  // Has to come before the release, or the follow-up would stall as well.
  acceptUploads();
  server.releaseStalled();
  ASSERT_TRUE(driver.waitUntil([&] { return succeeded == 3; }));

  const auto sent = requestsTo("/SetAppManifestZip");
  ASSERT_EQ(sent.size(), 2u);
  // Each waits for the saves asked for before it, which by then include the newest.
  EXPECT_EQ(uploadedIn(sent[0]), "third");
  EXPECT_EQ(uploadedIn(sent[1]), "third");
}

// The digest in the ledger must belong to the text that was sent. If it were that of "first" while
// "second" was uploaded, the last check would not find the document on the backend.
TEST_F(Apps, TheLedgerNotesTheDocumentThatWasSentWhenASaveCameDuringItsDigest) {
  haveTwoApps();
  acceptUploads();
  describe("first");
  // The writer is held, so that the upload's digest waits there while the user saves again.
  std::promise<void> hold;
  bool uploaded = false;
  loop.dispatch([&, held = hold.get_future().share()] {
    engine.files.process([held] { held.wait(); }, scope, {});
    apps.SetAppManifest(scope, [&](bool succeeded) { uploaded = succeeded; });
  });
  // The driver would wait for the writer; the loop's own turn hands the digest to it.
  loop.advance(Loop::frameInterval);
  ASSERT_EQ(engine.files.pendingCount(), 2) << "the digest waits behind the held work";
  // Queues this save behind the digest while the writer is still held.
  beginToDescribe("second");
  hold.set_value();
  ASSERT_TRUE(driver.waitUntil([&] { return uploaded; }));

  const auto sent = requestsTo("/SetAppManifestZip");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(uploadedIn(sent[0]), "second");
  const App& app = *apps.getApp("a");
  EXPECT_TRUE(app.ledger().isOnBackend(DocumentLedger::digestOf(app.loadManifest())));
}

// An empty completion has to be bearable for an unknown app, a running upload and a waiting one.
// The unknown app sends nothing, or the count at the end would exceed two.
TEST_F(Apps, AnUploadMayLeaveOutItsCompletion) {
  haveTwoApps();
  DocumentUploads uploads(account);
  loop.dispatch([&] { uploads.upload("unknown", {}); });

  // One upload running and one waiting behind it, neither with a completion, then one with.
  acceptUploads(stalled);
  loop.dispatch([&] {
    uploads.upload("a", {});
    uploads.upload("a", {});
  });
  awaitRequests("/SetAppManifestZip", 1);
  acceptUploads();
  server.releaseStalled();
  EXPECT_TRUE(await([&](auto done) { uploads.upload("a", done); }));
  // The two that waited shared one upload.
  EXPECT_EQ(requestsTo("/SetAppManifestZip").size(), 2u);
}

// An upload first repeats a save that failed, and fails itself as long as the save does. The first
// request of all already carries the text.
TEST_F(Apps, ADocumentThatCouldntBeSavedIsSavedBeforeItIsUploaded) {
  haveTwoApps();
  acceptUploads();
  const Path file = documentOf("a");
  {
    // A failing device.
    const FileFaults faults({file.parent_path()}, 1, EIO);
    beginToDescribe("unsaved");
    // The upload waits for the failing write, which it tries again. Each failure says what it was.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_FALSE(await([&](auto done) { apps.SetAppManifest(scope, done); }));
      EXPECT_THAT(errors, IsEmpty());
      EXPECT_TRUE(driver.sees("Not saved"));
      // Closed in each round, so that the next one has to bring up an alert of its own.
      driver.tap("#alert_1");
      driver.settle();
      EXPECT_FALSE(driver.sees("#alert_1"));
    }
  }
  EXPECT_TRUE(await([&](auto done) { apps.SetAppManifest(scope, done); }));
  EXPECT_EQ(uploadedIn(requestsTo("/SetAppManifestZip").at(0)), "unsaved");
}

// The reply to the rename moves "a" from 20 to 25. The 25 in the list is then no newer, so the
// text that was never uploaded survives; against 20 it would be replaced.
TEST_F(Apps, ARenameHereDoesntMakeTheBackendsDocumentLookNewer) {
  haveTwoApps();
  describe("not uploaded");
  accept("/SetAppInfo", {{"LastUpdatedUTC", 25}});
  EXPECT_TRUE(await([&](auto done) { apps.registerOrUpdateApp({"Renamed"}, scope, done); }));
  list({entry("a", 25), entry("b", 10)});
  EXPECT_EQ(description("a"), "not uploaded");
}

// A registration needs a name, and a reply with a URL and a usable new id. The four replies lack
// the URL, lack the id, lead out of the folder, or name "a", which exists. Only the server's
// refusal reports an error code.
TEST_F(Apps, ABadRegistrationMakesNothing) {
  haveTwoApps();
  apps.newApp();
  const auto registers = [&](const std::string& name) {
    return await([&](auto done) { apps.registerOrUpdateApp({name}, scope, done); });
  };
  EXPECT_FALSE(registers(""));
  EXPECT_THAT(requestsTo("/SetAppInfo"), IsEmpty());
  for (const char* members : {R"({"UserAppGuid": "c"})", R"({"AssetsPathUrl": "u"})",
                              R"({"UserAppGuid": "../x", "AssetsPathUrl": "u"})",
                              R"({"UserAppGuid": "a", "AssetsPathUrl": "u"})"}) {
    accept("/SetAppInfo", Json::parse(members));
    EXPECT_FALSE(registers("Name")) << members;
  }
  refuse("/SetAppInfo", 301);
  EXPECT_FALSE(registers("Name"));
  EXPECT_THAT(errors, ElementsAre(301));
  EXPECT_THAT(ids(), ElementsAre("a", "b"));
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_FALSE(driver.sees("#loadingGear"));
}

// An upload whose reply names no document stops the publication before its request. A 504 counts
// as pending and reports nothing, nor does the deletion refused with 300, whereas 303 fails and is
// reported.
TEST_F(Apps, RefusedPublicationsAndDeletions) {
  haveTwoApps();
  const auto published = [&] {
    return await<PublishResult>([&](auto done) { apps.publishApp(scope, done); });
  };
  accept("/SetAppManifestZip", {{"AppURL", "names no document"}});
  EXPECT_EQ(published(), PublishResult::Failed);
  EXPECT_THAT(requestsTo("/publishapplication"), IsEmpty());
  EXPECT_EQ(apps.getWebAppUrl("a"), frame.settings.webSiteUrl);

  acceptUploads();
  refuse("/publishapplication", 504);
  EXPECT_EQ(published(), PublishResult::Pending);
  refuse("/DeleteUserApp", 300);
  EXPECT_FALSE(await([&](auto done) { apps.deleteApp("b", scope, done); }));
  EXPECT_EQ(description("b"), "b10");
  EXPECT_THAT(errors, IsEmpty());

  refuse("/publishapplication", 303);
  EXPECT_EQ(published(), PublishResult::Failed);
  EXPECT_THAT(errors, ElementsAre(303));
  EXPECT_FALSE(driver.sees("#loadingGear"));
}

TEST_F(Apps, AnAppUnderReviewIsPreviewedInTheBrowser) {
  haveTwoApps();
  accept("/SetAppManifestZip", {{"AppManifestURL", "http://host/new.zip"},
                                {"AppPreviewURL", "http://host/look"},
                                {"AppleReview", true}});
  apps.generatePreview();
  driver.settle();
  EXPECT_THAT(surroundings.openedUrls, ElementsAre("http://host/look"));
  EXPECT_FALSE(driver.sees("#preview"));
}

TEST_F(Apps, ANewIconLeavesNoCopyOfTheOldOne) {
  haveTwoApps();
  const App& app = *apps.getApp();
  // All three hold the text "old", so whatever the new icon neither replaces nor removes can be
  // recognised.
  for (const char* name : {App::thumbnailName, App::fullSizeIconName, "new.jpg"}) {
    ASSERT_TRUE(writeFile(app.getFolder() / name, "old"));
  }
  accept("/ImageUpload", {{"ImageURL", server.url() + "/icon"}});
  answer("/icon", {test::onePixel});
  EXPECT_TRUE(await([&](auto done) { apps.setIcon(app.fileInFolder("new.jpg"), scope, done); }));
  EXPECT_EQ(readFile(app.getFolder() / App::thumbnailName), test::onePixel);
  EXPECT_FALSE(filePathExists(app.getFolder() / App::fullSizeIconName));
}

// An app needs a link, and with tabs for a menu it has to begin with a screen. The same link of
// the Actions category therefore passes before the menu type changes and is refused after.
TEST_F(Apps, OnlyAnAppWithAScreenToOpenOnIsReady) {
  haveTwoApps();
  std::optional<bool> ready;
  const auto expectRefusal = [&](const char* title) {
    apps.readyToPublish(scope, [&](bool answer) { ready = answer; });
    driver.expect(title);
    // No answer comes while the alert is open; closing it gives the refusal.
    EXPECT_EQ(ready, std::nullopt);
    dismissAlert();
    driver.settle();
    EXPECT_EQ(std::exchange(ready, {}), false);
  };
  expectRefusal("Your app is empty");
  addLink(2, "Call");
  document.getManifest().getLink(2)->setCategory(TemplateCategory::Actions);
  EXPECT_TRUE(await([&](auto done) { apps.readyToPublish(scope, done); }));
  document.getManifest().setMenuType(MenuType::Tabs);
  expectRefusal("Begin with a screen");
}

// The number of links picks the text: 2 still ask to finish the app, 3 to publish it. The later
// reminder replaces the earlier one.
TEST_F(Apps, AnUnpublishedAppHasOneReminder) {
  haveTwoApps();
  App& app = *apps.getApp();
  app.setNumberOfLinks(2);
  apps.touchApp();
  EXPECT_THAT(reminders(), ElementsAre(frame.trans("dont_forget_to_finish_your_app")));
  app.setNumberOfLinks(3);
  apps.touchApp();
  EXPECT_THAT(reminders(), ElementsAre(frame.trans("dont_forget_to_publish_your_app")));

  app.setAppInfo({{"Published", true}});
  EXPECT_THAT(reminders(), IsEmpty());
  apps.setReminders();
  EXPECT_EQ(reminders().size(), 1u);
  apps.clear();
  EXPECT_THAT(reminders(), IsEmpty());
}

// Besides the state of "a", the reply has a newer time for it, an unknown "c" and no "b". None of
// that may act: nothing is downloaded, added or removed.
TEST_F(Apps, AQuietRefreshOnlyChangesTheStateOfKnownApps) {
  haveTwoApps();
  App& app = *apps.getApp("a");
  const auto refresh = [&](const Json& state) {
    Json listed = entry("a", 99);
    listed.update(state);
    accept("/GetAppsForUser", {{"HasApps", true}, {"UserApps", {listed, entry("c", 1)}}});
    apps.softSynchronise();
    driver.settle();
    return app.getStatusStringId();
  };
  EXPECT_EQ(refresh({{"AppStatusId", 10}, {"Published", true}, {"AppCategory", "sp"}, {"Version", 4}}),
            "draft");
  EXPECT_EQ(app.getAppVersionNumber(), "4");
  EXPECT_EQ(refresh({{"AppStatusId", 11}, {"Published", true}, {"AppCategory", "off"}}), "online");
  EXPECT_EQ(refresh({{"AppStatusId", 11}}), "offline");
  // A reply without a version falls back to 1, while the category "sp" outlasts both "off" and a
  // missing one.
  EXPECT_EQ(app.getAppVersionNumber(), "1");
  EXPECT_EQ(app.getCategoryId(), "sp");
  EXPECT_THAT(ids(), ElementsAre("a", "b"));
  EXPECT_EQ(description("a"), "a20");
}

// The number and the entry with an unusable id are skipped, and Notifications of the wrong kind
// don't stop new ones. An unknown member such as Extra has to come back out of a save.
TEST_F(Apps, TheStoredListKeepsWhatItDoesntKnow) {
  const Path file = frame.folders.documents / "appslist.txt";
  ASSERT_TRUE(writeFile(file, R"([3, {"UserAppGuid": "../x"},
      {"UserAppGuid": "a", "Extra": [1], "LastUpdatedUTC": 1578225600, "Notifications": 5}])"));
  AppsList loaded(account);
  ASSERT_EQ(loaded.size(), 1);
  App& app = *loaded.getApp("a");
  // The time is noon UTC on the fifth, so zones at least twelve hours ahead show the sixth.
  EXPECT_THAT(app.getDate(), testing::MatchesRegex("January 0[56], 2020"));
  app.newNotification({1, 2, 3, "One"});
  app.newNotification({4, 5, 6, "Two"});
  EXPECT_EQ(app.deleteNotification(1)->message, "One");
  loaded.save();
  driver.settle();

  EXPECT_THAT(AppsList(account).getApp("a")->getNotificationsList(),
              ElementsAre(PushMessage{4, 5, 6, "Two"}));
  EXPECT_EQ(Json::parse(*readFile(file)).at(0).at("Extra"), Json{1});
}

}  // namespace
}  // namespace zelvo
