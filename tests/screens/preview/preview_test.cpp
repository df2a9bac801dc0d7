// The preview view, the apps list's way to it, and the rate prompt that follows it.
#include "account/preview.h"

#include <gmock/gmock.h>

#include "frame/key_controller.h"
#include "frame/translations.h"
#include "screens/preview/rewards_controller.h"
#include "support/account_rig.h"
#include "support/scripted_server.h"

namespace zelvo {
namespace {

constexpr const char* question = "Enjoying Zelvo?";

using PreviewOnEachDevice = AccountRigOnEachDevice;
INSTANTIATE_TEST_SUITE_P(, PreviewOnEachDevice, everyDevice(), deviceName);

TEST_P(PreviewOnEachDevice, ShowsTheBuiltAppAfterTheHintUntilItIsLeft) {
  createApp("Bakery", 2);
  // Each device also gets its own language. A device without an entry here makes at() throw
  // instead of running in a default one.
  const std::map<std::string, Language> languages{
      {"android", Language::English}, {"iphone", Language::Russian}, {"ipad", Language::Portuguese}};
  frame.translations.useLanguage(languages.at(GetParam()));
  const Duration start = loop.now();
  apps.generatePreview();
  // The preview takes a place among the key handlers once it is up, so a depth of 1 marks that
  // moment. The hint must have held it back for at least 4.5 seconds.
  ASSERT_TRUE(driver.waitUntil([&] { return frame.keyController.depth() == 1; }));
  EXPECT_GE(loop.now() - start, 4500ms);
  EXPECT_LT(driver.expect("#quit_preview").bottom(), driver.expect("#preview_page").y);
  shot("preview-" + GetParam());

  // The three devices leave by different means: the back key, a shake and the button on screen.
  if (GetParam() == "android") driver.back();
  if (GetParam() == "iphone") driver.shake();
  if (GetParam() == "ipad") driver.tap("#quit_preview");
  // Leaving brings up the rate prompt, which has to be answered before the screen is clear. Its
  // label is looked up because the language varies.
  driver.tap(frame.trans("later"));
  driver.expectNo("#preview");
  EXPECT_EQ(frame.keyController.depth(), 0u);
}

using Previews = AccountRig;

TEST_F(Previews, APageThatFailsOrNeverLoadsEndsInAnAlert) {
  test::ScriptedServer host;
  driver.setPatience(50ms);
  for (const bool stalls : {false, true}) {
    host.answerWith({.fault = test::ScriptedReply::Fault::Stall});
    // The weak reference does not keep the preview alive, so it turns false once the preview has
    // gone.
    const Weak preview(account.newPreview());
    preview->loadUrl(stalls ? host.url() : "file:///etc/passwd");
    // The file address has failed well before 49 seconds, while the stalled page is still waiting.
    // Two seconds later that one has been given up too, so the limit lies between 49 and 51
    // seconds.
    loop.advance(49s);
    EXPECT_EQ(static_cast<bool>(preview), stalls);
    loop.advance(2s);
    EXPECT_FALSE(preview);
    driver.expect("No preview");
    driver.tap("OK");
  }
}

TEST_F(Previews, AFailedUploadTakesTheHintAway) {
  createApp();
  backend.stop();
  // Completion would mean that the upload had worked, so reaching it fails the test.
  apps.generatePreview(scope, {.onComplete = [] { ADD_FAILURE(); }});
  driver.tap("OK");
  EXPECT_THAT(errors, testing::ElementsAre(100));
  EXPECT_FALSE(driver.sees("#preview"));
}

/// Keeps the address, and loads nothing.
struct NotedPreview final : Preview {
  const Lifetime& lifetime() const override { return scope.lifetime(); }
  void loadUrl(const std::string& address) override { url = address; }
  void abort() override {}

  Scope scope;
  std::string url;
};

TEST_F(Previews, TabsAreOfferedOnceForEachApp) {
  NotedPreview preview;
  // Hands out the same object on each call, so url holds the address loaded last.
  account.newPreview = [&]() -> Preview& { return preview; };
  // A null answer stands for no question expected. Were one asked after all, it would stay open
  // and the wait for completion would fail. The options are taken by value so that onComplete can
  // be set beside the caller's onChangeMenu.
  const auto previewAnswering = [&](const char* answer, PreviewOptions options = {}) {
    bool complete = false;
    options.onComplete = [&] { complete = true; };
    apps.generatePreview(scope, options);
    if (answer) driver.tap(answer);
    EXPECT_TRUE(driver.waitUntil([&] { return complete; }));
    EXPECT_EQ(preview.url, apps.getApp()->getPreviewUrl());
    return document.getManifest().menuType();
  };
  createApp("Declines", 4);
  EXPECT_EQ(previewAnswering("No"), MenuType::Grid);
  // The same app is previewed again without a question, and its earlier refusal still holds.
  EXPECT_EQ(previewAnswering(nullptr), MenuType::Grid);

  createApp("Agrees", 3);
  EXPECT_EQ(previewAnswering("Yes"), MenuType::Tabs);

  createApp("Changes it itself", 3);
  // Agreeing calls this in place of the switch to tabs, so the menu ends as List. The preview goes
  // on when goOn is called.
  const auto change = [&](const Callback& goOn) {
    document.getManifest().setMenuType(MenuType::List);
    goOn();
  };
  EXPECT_EQ(previewAnswering("Yes", {.onChangeMenu = change}), MenuType::List);
}

TEST_F(Previews, TheRatePromptReturnsOnEveryFourthUntilItIsRefused) {
  const auto asksAfterClosing = [&] {
    rewardsController::previewClosed(account);
    driver.settle();
    return driver.sees(question);
  };
  EXPECT_TRUE(asksAfterClosing());
  driver.tap("Later");
  driver.settle();
  // The first closing asks at once. After "Later" three closings stay silent and the fourth asks
  // again.
  for (int closed = 1; closed <= 3; ++closed) EXPECT_FALSE(asksAfterClosing()) << closed;
  // A newly made UserData shows that the count is held by the account and not by the prompt.
  EXPECT_EQ(UserData(account).getAskAgainIn(), 2);
  EXPECT_TRUE(asksAfterClosing());
  driver.tap("Don't ask again");
  driver.settle();
  // Six closings go past the fourth, where a mere postponement would have asked again.
  for (int closed = 1; closed <= 6; ++closed) EXPECT_FALSE(asksAfterClosing()) << closed;
}

struct Rating {
  const char* device;
  const char* version;
  /// Null for the prompt inside the app.
  const char* storeId;
};

SystemInfo deviceOf(const Rating& rating) {
  SystemInfo info = deviceProfile(rating.device);
  info.platformVersion = rating.version;
  return info;
}

class Ratings : public AccountRig, public testing::WithParamInterface<Rating> {
 protected:
  // GetParam() is static, so it can be used here although AccountRig is built before the parameter
  // interface.
  Ratings() : AccountRig(deviceOf(GetParam()), {.appleStoreId = "id4711"}) {}
};

// The two iPhones differ in version alone: 9.3.5 is sent to the store, while 10.3 has no store id
// and expects the prompt inside the app.
INSTANTIATE_TEST_SUITE_P(, Ratings,
                         testing::Values(Rating{"android", "13", packageIdentifier},
                                         Rating{"iphone", "9.3.5", "id4711"}, Rating{"iphone", "10.3"}));

TEST_P(Ratings, GoWhereTheDeviceTakesThem) {
  rewardsController::previewClosed(account);
  driver.tap("Rate it");
  const char* storeId = GetParam().storeId;
  driver.expect(storeId ? Target::containing(storeId) : Target(frame.trans("rate_zelvo_message")));
  EXPECT_EQ(account.userData.getAskAgainIn(), 0);
}

}  // namespace
}  // namespace zelvo
