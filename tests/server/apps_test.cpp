/*
 * Takes an app through upload, publication, viewing and deletion on a running backend, and checks
 * who may touch it at each stage. The fixture supplies a signed-in maker and one app, whose id
 * onApp adds to the calls. An app has two pages: the preview follows the draft, while the
 * published page is a copy that changes only with the next publication. Tests read the document
 * out of a page through dataOfPage. They restart the backend to see what was stored or to apply
 * new options.
 */
#include <chrono>

#include "base/text.h"
#include "base/zip.h"
#include "server/backend_fixture.h"

namespace zelvo::server {
namespace {

using ServerApps = BackendTest;

// The two documents differ in one value, which is enough to tell which of them a page shows.
const Json first = {{"icon_name", "First"}};
const Json second = {{"icon_name", "Second"}};

TEST_F(ServerApps, AnAppGoesFromRegistrationToPublicationAndSurvivesARestart) {
  Json info = onApp("GetAppInfo");
  EXPECT_EQ(info["AppStatusId"], 0);
  EXPECT_FALSE(info.contains("AppManifestURL"));
  EXPECT_THAT(onApp("publishapplication"), isRefused(ErrorCode::NoDocument));

  const std::string preview = maker.uploadDocument(app, first);
  info = onApp("GetAppInfo");
  EXPECT_EQ(info["AppStatusId"], 10);
  EXPECT_EQ(info["Published"], false);
  // The address is known before the app is published, but leads nowhere yet.
  EXPECT_EQ(fetch(info["AppURL"]).status, 404);

  const std::string published = maker.publish(app);
  // After the restart, the list and the pages below can come only from what was stored.
  restart();
  const Json list = maker.call("GetAppsForUser");
  EXPECT_EQ(list["HasApps"], true);
  const Json& entry = list["UserApps"].at(0);
  EXPECT_EQ(entry["UserAppGuid"], app);
  EXPECT_EQ(entry["AppName"], "Bakery");
  EXPECT_EQ(entry["AppCategory"], "business");
  EXPECT_EQ(entry["AppStatusId"], 11);
  EXPECT_EQ(entry["Published"], true);
  EXPECT_EQ(zip::extractEntry(fetch(entry["AppManifestURL"]).body, "manifest.json"), toJsonText(first));
  for (const std::string ending : {"", "/pwa"}) {
    EXPECT_EQ(dataOfPage(preview + ending),
              (Json{{"document", first}, {"iconUrl", nullptr}, {"preview", true}}));
    EXPECT_EQ(dataOfPage(published + ending),
              (Json{{"document", first}, {"iconUrl", nullptr}, {"preview", false}}));
  }

  EXPECT_THAT(onApp("unpublishapplication"), isGranted());
  info = onApp("GetAppInfo");
  // The status went from 0 to 10 with the document and to 11 with the publication, and it stays 11
  // here. Whether the app is public now is told by Published alone.
  EXPECT_EQ(info["AppStatusId"], 11);
  EXPECT_EQ(info["Published"], false);
  EXPECT_EQ(fetch(published).status, 404);
}

TEST_F(ServerApps, APublicationIsFrozenAndLeadsToNothingOfTheDraft) {
  // The icon has to be there before publishing, so that the publication has one to keep while the
  // draft's is replaced.
  maker.uploadPicture(app, pictureFile(8, 8), iconName);
  const std::string preview = maker.uploadDocument(app, first);
  const std::string published = maker.publish(app);
  const std::string page = fetch(published).body;
  const std::string icon = fetch(dataOfPage(published)["iconUrl"]).body;

  maker.uploadDocument(app, second);
  maker.uploadPicture(app, pictureFile(8, 8, "jpeg", 0xFF000000), iconName);
  onApp("SetAppInfo", {{"AppName", "Renamed"}});
  EXPECT_EQ(dataOfPage(preview)["document"], second);
  EXPECT_EQ(fetch(published).body, page);
  EXPECT_EQ(fetch(dataOfPage(published)["iconUrl"]).body, icon);
  EXPECT_NE(fetch(dataOfPage(preview)["iconUrl"]).body, icon);

  // Neither the preview's file name nor the app's id may show in the public address or page, since
  // either would lead a reader to the draft.
  EXPECT_THAT(published + page, Not(HasSubstr(getFilenameFromUrl(preview).value())));
  EXPECT_THAT(published + page, Not(HasSubstr(app)));
  EXPECT_EQ(fetch(published + "/manifest.zip").status, 404);
  EXPECT_EQ(fetch(replaceAll(published, "/app/", "/preview/")).status, 404);

  // Publishing again keeps the address and brings in the current draft.
  EXPECT_EQ(maker.publish(app), published);
  EXPECT_EQ(dataOfPage(published)["document"], second);
}

TEST_F(ServerApps, TheDateRisesOnlyWithWhatThePhoneDatesItsRecordBy) {
  const std::string picture = pictureFile(8, 8);
  // Holds the picture address from the latest reply and is empty after a reply without one. The
  // thumbnail step reads it, so it must come right after the picture step.
  std::string address;
  // The file name decides what a picture is for: the icon and the background raise the date, while
  // a picture without a name leaves it alone.
  const auto upload = [&](const std::string& name) {
    return uploadToApp("ImageUpload", "Image", picture, {{"FileName", name}});
  };
  const struct {
    const char* name;
    bool rises;
    std::function<Json()> run;
  } steps[] = {
      {"document", true,
       [&] {
         return onApp("SetAppManifest", {{"AppManifest", "{}"}});
       }},
      {"icon", true, [&] { return upload(iconName); }},
      {"background", true, [&] { return upload("background.jpg"); }},
      {"icon reset", true, [&] { return onApp("reseticon"); }},
      {"picture", false, [&] { return upload(""); }},
      {"thumbnail", false,
       [&] {
         return onApp("ResizeImage", {{"ImageUrl", address}, {"Width", "4"}});
       }},
      {"code", false,
       [&] {
         return onApp("getqrcode", {{"url", "http://example.org"}});
       }},
      {"rename", false,
       [&] {
         return onApp("SetAppInfo", {{"AppName", "Renamed"}});
       }},
      {"publication", false, [&] { return onApp("publishapplication"); }},
  };
  for (const auto& step : steps) {
    const Json before = onApp("GetAppInfo")["LastUpdatedUTC"];
    const Json reply = step.run();
    ASSERT_THAT(reply, isGranted()) << step.name;
    address = stringAt(reply, "ImageURL").value_or("");
    const Json after = onApp("GetAppInfo")["LastUpdatedUTC"];
    EXPECT_EQ(reply["LastUpdatedUTC"], after) << step.name;
    // A rise must be strict, so dates have to be fine enough to tell two steps apart that follow
    // at once.
    EXPECT_TRUE(step.rises ? after > before : after == before) << step.name;
  }
}

TEST_F(ServerApps, OneAccountCannotTouchTheAppOfAnother) {
  maker.uploadDocument(app, first);
  const Json before = onApp("GetAppInfo");
  const WireClient other = stranger();
  for (const char* operation :
       {"SetAppInfo", "GetAppInfo", "SetAppManifest", "SetAppManifestZip", "ImageUpload", "ResizeImage",
        "reseticon", "publishapplication", "unpublishapplication", "DeleteUserApp", "setappnotification",
        "getbarcode", "getqrcode"}) {
    // One set of fields serves all the operations; the refusal is expected before any of them
    // matters.
    Pairs pairs = {{"UserAppGuid", app}, {"AppName", "Mine"}, {"AppManifest", "{}"}};
    EXPECT_THAT(other.call(operation, pairs), isRefused(ErrorCode::UnknownApp)) << operation;
    // With maker's id but not maker's device token, the caller no longer counts as signed in at
    // all.
    pairs.emplace_back("UserGuid", maker.userGuid());
    EXPECT_THAT(other.call(operation, pairs), isRefused(ErrorCode::NotSignedIn)) << operation;
  }
  for (const char* operation : {"GetUserInfo", "ChangeUserData", "GetAppsForUser", "UserImageUpload",
                                "CheckDeviceToken", "RegisterForPush"}) {
    EXPECT_THAT(other.call(operation, {{"UserGuid", maker.userGuid()}}), isRefused(ErrorCode::NotSignedIn))
        << operation;
  }
  EXPECT_EQ(other.call("GetAppsForUser")["HasApps"], false);
  // The date is part of this reply, so even a change that left the other fields alone would show.
  EXPECT_EQ(onApp("GetAppInfo"), before);
}

TEST_F(ServerApps, ABadDocumentIsRefusedAndTheEarlierOneKept) {
  const auto archive = [](const std::string& name, const std::string& text) {
    return zip::compress({{name, text}}).value();
  };
  // The manifest may lie in a folder inside the archive. The reply is kept whole, to be compared
  // with the app's state at the end.
  const Json kept =
      uploadToApp("SetAppManifestZip", "Zip", archive("App-1/manifest.json", toJsonText(first)));
  // In turn: nothing, JSON without an archive, a wrong entry name, broken JSON, an array, nesting
  // deep enough to exhaust a recursive parser, and valid JSON padded with 9 MiB of spaces. The
  // last packs very small, so it has to be refused by its unpacked size.
  for (const std::string& file :
       {std::string(), toJsonText(second), archive("other.json", "{}"), archive("manifest.json", "{broken"),
        archive("manifest.json", "[]"), archive("manifest.json", std::string(100'000, '[')),
        archive("manifest.json", "{}" + std::string(9 << 20, ' '))}) {
    EXPECT_THAT(uploadToApp("SetAppManifestZip", "Zip", file), isRefused(ErrorCode::InvalidDocument));
  }
  // These 25 MiB are no archive either, but the size is what gets reported.
  EXPECT_THAT(uploadToApp("SetAppManifestZip", "Zip", std::string(25 << 20, 'x')),
              isRefused(ErrorCode::TooLarge));
  EXPECT_EQ(onApp("GetAppInfo"), kept);
  EXPECT_EQ(dataOfPage(kept["AppPreviewURL"])["document"], first);
}

TEST_F(ServerApps, NeitherANameNorADocumentBecomesMarkup) {
  const std::string name = "<!DOCTYPE html>{{data}}";
  // A raw closing tag in the text would end the page's data element early, and the placeholder
  // would be filled in if the document went through the template again.
  const Json document = {{"description", "</script><!--<script>alert(1)</script>{{title}}"}};
  EXPECT_EQ(onApp("SetAppInfo", {{"AppName", name}})["AppName"], name);
  const std::string preview = maker.uploadDocument(app, document);
  EXPECT_EQ(dataOfPage(preview)["document"], document);
  // The angle brackets are escaped, and the placeholder in the name stays as text instead of being
  // replaced by the page's data.
  EXPECT_THAT(fetch(preview).body, HasSubstr("<title>&lt;!DOCTYPE html&gt;{{data}}</title>"));

  // The app would take this reply for an error page.
  const std::string credentials = "UserGuid=" + maker.userGuid() + "&DeviceToken=" + maker.deviceToken();
  EXPECT_THAT(test::post(backend.url() + "/function/GetAppsForUser", credentials, "text/plain").body,
              testing::AllOf(HasSubstr("DOCTYPE"), Not(HasSubstr("<!DOCTYPE html>"))));
}

TEST_F(ServerApps, OnlyViewsOfThePublishedPageAreCounted) {
  fetch(maker.uploadDocument(app, first));
  const std::string published = maker.publish(app);
  // Three of these four count: the page twice and its "/pwa" form once. The missing page doesn't,
  // nor does the preview fetched above.
  for (const char* ending : {"", "/pwa", "", "/missing"}) fetch(published + ending);
  EXPECT_EQ(onApp("GetAppInfo")["TotalViews"], 3);

  const Json chart = dataOfPage(backend.url() + "/userchart?userappguid=" + app);
  EXPECT_EQ(chart["total"], 3);
  // The days run from oldest to newest, so today is at index 29 and yesterday at 28.
  ASSERT_EQ(chart["days"].size(), 30);
  // Midnight may have passed meanwhile.
  EXPECT_EQ(chart["days"][28]["views"].get<int>() + chart["days"][29]["views"].get<int>(), 3);
  EXPECT_EQ(fetch(backend.url() + "/userchart?userappguid=unknown").status, 404);
}

TEST_F(ServerApps, ViewsOfAnAppDeletedBeforeTheyAreWrittenLeaveTheOthersViewsWhole) {
  // Views are counted in memory and written a batch at a time: here only as the backend stops.
  options.viewWritingInterval = std::chrono::hours(1);
  restart();
  const std::string kept = maker.createApp("Kept");
  maker.uploadDocument(kept, first);
  const std::string keptPage = maker.publish(kept);
  maker.uploadDocument(app, first);
  const std::string deletedPage = maker.publish(app);
  for (int view = 0; view < 3; ++view) {
    EXPECT_EQ(fetch(keptPage).status, 200);
    EXPECT_EQ(fetch(deletedPage).status, 200);
  }
  // The three views of this app are still in memory, in one batch with those of the kept app. The
  // restart then writes that batch with one of its apps gone.
  EXPECT_THAT(onApp("DeleteUserApp"), isGranted());
  restart();
  EXPECT_EQ(maker.call("GetAppInfo", {{"UserAppGuid", kept}})["TotalViews"], 3);
  EXPECT_EQ(fetch(deletedPage).status, 404);
}

TEST_F(ServerApps, TheServicesPageIsOnlyForTheAppsMaker) {
  // A message valid for 0 days is still shown below.
  EXPECT_THAT(onApp("setappnotification", {{"Message", "Fresh bread"}, {"DaysValid", "0"}}), isGranted());
  const WireClient other = stranger();
  EXPECT_EQ(dataOfPage(servicesAddress(maker, maker.deviceToken()))["messages"],
            Json::array({"Fresh bread"}));
  EXPECT_EQ(fetch(servicesAddress(maker, "")).status, 403);
  // This token is valid for its own account, but the app belongs to another.
  EXPECT_EQ(fetch(servicesAddress(other, other.deviceToken())).status, 403);
}

TEST_F(ServerApps, DeletingAnAppRemovesItsPagesAndPicturesAndNoOthers) {
  const std::string keptPicture = maker.uploadPicture(maker.createApp("Kept"), pictureFile(8, 8));
  // A braced list is evaluated from left to right, so the document is uploaded before publish,
  // which would be refused without one.
  const std::string addresses[] = {maker.uploadPicture(app, pictureFile(8, 8)),
                                   maker.uploadDocument(app, first), maker.publish(app)};
  // Shows that the addresses worked before, so that the 404 afterwards is due to the deletion.
  for (const std::string& address : addresses) EXPECT_EQ(fetch(address).status, 200);
  EXPECT_THAT(onApp("DeleteUserApp"), isGranted());

  for (const std::string& address : addresses) EXPECT_EQ(fetch(address).status, 404);
  EXPECT_EQ(fetch(keptPicture).status, 200);
  EXPECT_EQ(maker.call("GetAppsForUser")["UserApps"].size(), 1);
}

}  // namespace
}  // namespace zelvo::server
