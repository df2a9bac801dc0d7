/*
 * Puts a signed-out account on a running local backend and gives tests the steps they share. Most
 * steps hand an asynchronous call to await, which runs it on the loop and waits for its
 * completion, and require turns a false answer into a DriverError. createApp chains the others in
 * order: user, app, saved document, links, upload.
 */
#include "support/account_rig.h"

#include <fmt/core.h>

#include "document/template_data.h"
#include "document/template_parameters.h"
#include "screens/preview/app_preview.h"

namespace zelvo {
namespace {

void require(bool condition, const char* what) {
  if (!condition) throw DriverError(fmt::format("the rig couldn't {}", what));
}

}  // namespace

Settings RigBackend::serve(Settings settings) {
  if (!settings.needsLocalBackend()) return settings;
  const auto failure = backend.start(
      {.dataFolder = backendFolder.path(), .tileUrl = "", .passwordCost = server::PasswordCost::Cheap});
  if (failure) throw DriverError(*failure);
  // The address is read after the start has succeeded, and reaches the frame through the settings
  // returned here.
  settings.useLocalBackend(backend.url());
  return settings;
}

// serve runs while FrameRig's arguments are made. That works because RigBackend is the earlier
// base, so its folder and backend already exist.
AccountRig::AccountRig(const SystemInfo& device, Settings settings, OutsideLoader* loader)
    : FrameRig(device, serve(std::move(settings))), account(frame, loader) {
  AppPreview::install(account);
  account.errorFired.connect(account, [this](const BackendError& error) { errors.push_back(error.code); });
  loop.uncaughtError.connect(account, [this](const UncaughtError& error) {
    // The flag is read when an error comes, so a test may set it in its own body.
    EXPECT_TRUE(expectsUncaughtErrors) << "uncaught: " << error.message;
  });
}

void AccountRig::registerUser(const std::string& address) {
  require(await([&](auto done) { account.userData.registerUser(address, password, scope, done); }),
          "register a user");
}

App& AccountRig::createApp(const std::string& name, int links) {
  if (!account.userData.isSignedIn()) registerUser();
  apps.newApp();
  using enum Manifest::Attribute;
  Manifest& manifest = document.getManifest();
  manifest.putAttribute(IconName, "My app");
  manifest.putAttribute(CreatedBy, "Ada");
  manifest.putAttribute(Description, "An app for the tests");
  require(await([&](auto done) {
            apps.registerOrUpdateApp({name, "bu", "en"}, scope, done);
          }),
          "register an app");
  require(saveDocument(), "save a document");
  // Slots count from 1: with 2 links they get "Page 1" and "Page 2", and with 0 the loop adds
  // none.
  for (int slot = 1; slot <= links; ++slot) addLink(slot, fmt::format("Page {}", slot));
  apps.setNumberOfLinks();
  require(await([&](auto done) { apps.SetAppManifest(scope, done); }), "upload a document");
  return *apps.getApp();
}

bool AccountRig::saveDocument() {
  return await([&](auto done) {
    // saveManifest takes no completion, so ensureSaved, called in the same event, is what answers
    // await.
    document.saveManifest();
    document.ensureSaved(scope, done);
  });
}

void AccountRig::addLink(int slot, const std::string& label) {
  // The selection comes first, since the calls that follow name no slot.
  document.indexSelected(slot);
  const TemplateEntry& feed = *TemplateParameters::entry("Feed_RSS");
  document.categorySelected(feed.category);
  document.templateSelected(feed.id);
  document.getTemplateData<TemplateData>()->putAttribute(FieldKey::Url, "https://example.com/feed");
  document.getLink()->setLabel(label);
  require(await([&](auto done) {
            document.submitIndex();
            document.ensureSaved(scope, done);
          }),
          "submit a link");
}

void AccountRig::publish() {
  require(await<PublishResult>([&](auto done) { apps.publishApp(scope, done); }) == PublishResult::Published,
          "publish");
}

void AccountRig::synchronise() {
  // This completion carries no value, so the wrapper supplies the true that await needs. It says
  // that the call ended, not how.
  await([&](auto done) { apps.synchronise(scope, [done] { done(true); }); });
}

}  // namespace zelvo
