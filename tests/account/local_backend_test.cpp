// The account against a real backend, over HTTP.
#include "account/sample_apps.h"
#include "base/zip.h"
#include "document/template_parameters.h"
#include "support/account_rig.h"

namespace zelvo {
namespace {

class WithLocalBackend : public AccountRig {
 protected:
  // Saves a square JPEG of the stage in the temporary folder, scaled to `width` on both sides. A
  // second picture of the same name would replace the first, so tests that need two at once give
  // them different names.
  Filetable picture(const std::string& name, int width = 512) {
    const Bitmap pixels = stage.capture({0, 0, 200, 200}).scaled(width, width);
    EXPECT_TRUE(pixels.saveJpeg(frame.folders.temporary / name));
    return {Directory::Temporary, name, width};
  }
  void loadSamples() {
    // The callback of `loadSamples` takes no argument, so it is wrapped to give `await` a value to
    // return.
    await([&](auto done) { SampleApps::loadSamples(account, scope, [done] { done(true); }); });
    EXPECT_FALSE(driver.sees("#loadingGear"));
  }
};

/// Another phone of the same user, with a data folder of its own.
struct SecondPhone {
  // Taking the first phone's settings makes both phones talk to the same backend.
  explicit SecondPhone(const Settings& settings) : frame(phone.engine(), settings) {}

  void synchronise() {
    account.APPSLIST.synchronise(account, {});
    driver.settle();
  }

  // The order of these members matters: each is built from those above it. They are destroyed in
  // reverse, so the folder outlasts everything that uses it.
  ScratchFolder folder;
  Phone phone{{folder.path(), deviceProfile("iphone"), DesktopPlatform::User::Script}};
  Driver driver{phone};
  Frame frame;
  Account account{frame};
};

TEST_F(WithLocalBackend, AnAppIsCreatedPublishedAndDeleted) {
  App& app = createApp("Bakery", 2);
  // The path is copied now because `app` must not be used once the app is deleted, and the folder
  // is checked after that.
  const Path folder = app.getFolder();
  EXPECT_EQ(apps.getIndex(), 1);
  EXPECT_EQ(app.getStatusStringId(), "draft");
  EXPECT_FALSE(app.getAppUrl());

  publish();
  EXPECT_EQ(app.getStatusStringId(), "online");
  EXPECT_TRUE(app.getAppUrl());

  EXPECT_TRUE(await([&](auto done) { apps.deleteApp(app.getUserAppGuid(), scope, done); }));
  EXPECT_TRUE(apps.empty());
  EXPECT_EQ(apps.getApp(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(errors.empty());
}

TEST_F(WithLocalBackend, TwoPhonesKeepInStep) {
  const AppId id = createApp("Bakery", 1).getUserAppGuid();
  EXPECT_TRUE(await([&](auto done) { apps.setIcon(picture("icon.jpg"), scope, done); }));

  SecondPhone other(frame.settings);
  AppsList& otherApps = other.account.APPSLIST;
  // No callback is given, so settling the driver is what waits for the login. Synchronising before
  // it has ended would find no user.
  other.account.userData.UserDeviceLogin(email, password, scope, {});
  other.driver.settle();
  other.synchronise();
  // This has to stop the test on failure, since the next lines use the selected app through a
  // pointer.
  ASSERT_TRUE(otherApps.appSelected(id));
  EXPECT_EQ(otherApps.getAppName(), "Bakery");
  EXPECT_EQ(otherApps.getApp()->verifyIcon(), IconState::User);
  EXPECT_EQ(other.account.manifestController.getManifest(), document.getManifest());

  // The edit is saved on the second phone, then sent, and the first phone synchronises only after
  // the sending has settled. In any other order it could fetch the document without the link in
  // slot 4.
  other.account.manifestController.getManifest().moveLink(1, 4);
  other.account.manifestController.saveManifest();
  otherApps.SetAppManifest();
  other.driver.settle();
  synchronise();
  EXPECT_TRUE(document.getManifest().getLink(4));

  otherApps.deleteApp(id, scope, {});
  other.driver.settle();
  synchronise();
  EXPECT_TRUE(apps.empty());
}

TEST_F(WithLocalBackend, AnIconIsSetFetchedAndReset) {
  App& app = createApp();
  const auto fullSize = [&] {
    return await<std::optional<Filetable>>([&](auto done) { app.getFullSizeIcon(scope, done); });
  };
  // A new app has no icon of its own, so there is no full size to fetch. Once a 512 pixel picture
  // is set, the thumbnail is 158 wide and the full size is still 512.
  EXPECT_EQ(fullSize(), std::nullopt);
  EXPECT_TRUE(await([&](auto done) { apps.setIcon(picture("icon.jpg"), scope, done); }));
  EXPECT_EQ(Bitmap::load(*frame.folders.pathOf(app.getIconThumbnail()))->width(), 158);
  EXPECT_EQ(Bitmap::load(*frame.folders.pathOf(fullSize().value()))->width(), 512);

  EXPECT_TRUE(await([&](auto done) { apps.resetIcon(scope, done); }));
  EXPECT_EQ(app.getIconThumbnail().baseDir, Directory::Resource);
  // An app whose icon address is the default one counts as having the default icon, not one of the
  // user's.
  app.setIconUrl(frame.settings.defaultIconUrl());
  EXPECT_EQ(app.verifyIcon(), IconState::Default);
}

TEST_F(WithLocalBackend, APictureTravelsUpAndDownWithoutCostingUnsentEdits) {
  App& app = createApp();
  // This link exists only on the phone. Synchronising after the upload must not put the backend's
  // older document in its place, so the app's first link and this one make the two counted below.
  addLink(2, "Not uploaded");
  ImageData image(picture("photo.jpg"));
  image.addThumbnail(160, picture("thumb.jpg", 160));
  const auto result = await<ImageUploadResult>(
      [&](auto done) { image.uploadAndCreateThumbnails(account.images, {}, scope, done); });
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(result.appId, app.getUserAppGuid());
  synchronise();
  EXPECT_EQ(document.getManifest().getNumLinks(), 2);

  // With the local files gone, the thumbnail has to come from the backend. Its width of 160 shows
  // that it is the thumbnail and not the 512 pixel picture.
  image.deleteLocalFiles(account.images);
  const auto thumbnail = await<std::optional<Filetable>>(
      [&](auto done) { image.getThumbnail(account.images, scope, {}, done); });
  EXPECT_EQ(Bitmap::load(*frame.folders.pathOf(thumbnail.value()))->width(), 160);
}

TEST_F(WithLocalBackend, EachSampleBecomesAnAppThatCanBePublished) {
  const App& own = createApp();
  loadSamples();
  // Loading the samples must leave the user's own app selected, at the same address. The list then
  // holds that app and two samples.
  EXPECT_EQ(apps.getApp(), &own);
  ASSERT_EQ(apps.size(), 3);
  for (const App* app : apps.apps()) {
    if (app == &own) continue;
    SCOPED_TRACE(app->getAppName());
    EXPECT_TRUE(app->getCategoryId());
    EXPECT_EQ(app->verifyIcon(), IconState::User);
    // `document` follows the selection, so the sample must be selected before its links are read
    // and before it is published.
    apps.appSelected(app->getUserAppGuid());
    EXPECT_TRUE(apps.generalInfoReady(app->getAppName()));
    EXPECT_GE(document.getManifest().getNumLinks(), 3);
    for (const auto& [slot, link] : document.getManifest().getLinks()) {
      EXPECT_TRUE(TemplateParameters::entry(link->category().value(), link->templateId().value())) << slot;
      EXPECT_TRUE(link->getValue() && link->getValue()->ready()) << slot;
    }
    publish();
  }
}

TEST_F(WithLocalBackend, ABadSampleArchiveInstallsAndWritesNothing) {
  registerUser();
  const Path archive = frame.folders.documents / "package/assets/samples.zip";
  // Two names climb out of their folder with "..", one folder is hidden, and one manifest is cut
  // off after its first brace. None of the four may become an app.
  const auto hostile = zip::compress({{"samples/../manifest.json", "{}"},
                                      {"../x/manifest.json", "{}"},
                                      {"samples/.hidden/manifest.json", "{}"},
                                      {"samples/Damaged/manifest.json", "{"}});
  for (const std::string& bytes : {std::string("no archive"), *hostile}) {
    ASSERT_TRUE(writeFile(archive, bytes));
    // The helper waits for the callback and checks that the gear has gone, so a bad archive must
    // still end the loading properly.
    loadSamples();
    EXPECT_TRUE(apps.empty());
  }
  // These are the places where the two climbing names would end up if they were unpacked as
  // written.
  EXPECT_FALSE(filePathExists(frame.folders.documents / "manifest.json"));
  EXPECT_FALSE(filePathExists(dataFolder / "x/manifest.json"));
}

}  // namespace
}  // namespace zelvo
