/*
 * Runs the benches of every theme and checks that each does its job without a fault. A table gives
 * the proof for each bench by name: something to find on the screen, something printed, or a tap
 * on the first that leads to the second. check() starts the bench, looks for its proof, lets it
 * settle and keeps a picture. The end of each run then fails the test if a text, picture or glyph
 * was missing or an error went uncaught.
 */
#include <map>

#include "bench_run.h"
#include "support/offscreen.h"

namespace zelvo {
namespace {

/// How a bench shows that it has done its job.
struct Proof {
  /// A text or an id that comes to be on the screen.
  const char* shows = nullptr;
  /// Part of what is printed, after a tap on that if `afterTap`.
  const char* prints = nullptr;
  // Has an effect only together with `shows`, which names what to tap.
  bool afterTap = false;
};

// Each bench needs a row, as the lookup throws for a name that is not here. Values without a field
// name fill the fields in order, so {"OK", "Result: ok", true} taps OK and then waits for a line
// that holds "Result: ok". An empty proof still has the bench run, settle and be pictured, with
// its faults counted.
const std::map<std::string_view, Proof> proofs{
    {"testPreProcessing", {.prints = "Encoding and parsing successful"}},
    {"testManifestMoveAndDelete", {.prints = "link2"}},
    {"sorting", {"After:"}},
    {"createApp", {.prints = "Registered testApp"}},
    {"testIconUpload", {"Icon uploaded: true"}},
    {"testSynchLastUpdate", {.prints = "Last update: 2"}},
    {"synchApps", {"Apps synchronised: 1"}},
    {"getFullSizeIcon", {.prints = "512x512.jpg?v="}},
    {"placeImageToTempDirectoryForIconTest", {.prints = "Saved /"}},
    {"testZip", {.prints = "test.zip"}},
    {"testUDID", {.prints = "udid: "}},

    {"template", {"#next", "Link saved: true", true}},
    {"templateScene", {"Concert on the quay"}},
    {"removeAndReloadMainController", {"News"}},
    {"homeScreen", {"Events"}},
    {"pickerWithImages", {"Entertainment", "Category: en", true}},
    {"newSceneManager", {"scene 1"}},
    {"Login_and_Registration", {"#submit"}},
    {"icon_and_splash", {"#next", "The step is ready", true}},

    {"overlayScene", {"Rehearsal starts in an hour."}},
    {"hexColorOverlay", {"Cancel", "on complete called", true}},
    {"miniBrowswer", {"#web_page"}},
    {"testPopupAlert", {"OK", "Result: ok", true}},
    {"testPublishedAppPanel", {"#published_close", "Result: false", true}},
    {"rateAppOverlay", {"Later"}},

    {"BlueprintFields", {"#description"}},
    {"imageCapture", {"#picture"}},
    {"TextField_Test", {"#field"}},
    {"testTextField", {"Your email"}},
    {"optionsPanel", {"Take a photo", R"("id":"take")", true}},
    {"pickerWidget", {"English", "3 English", true}},
    {"pickerWheel", {"and more"}},
    {"testKeyboard", {"#icon_1", "iconFont", true}},
    {"testCellButtons", {"#twitter", "Released: twitter", true}},
    {"testSignUpButton", {"#signUp", "Button pressed", true}},
    {"testSocialButton", {"#google_login", "Button pressed", true}},
    {"linktoPicker", {"Lists"}},
    {"circularScroller", {"#List_Simple"}},

    {"loadingSpinner", {"#loadingGear"}},
    {"nextWord", {"Next"}},
    {"imageCircle", {"+"}},
    {"TestNavBar", {"#close"}},
    {"testToggleBar", {"#search"}},
    {"sectionRow", {"#corner"}},
    {"menuIcon", {"News"}},
    {"testEmptyIcons", {"#slot_1"}},
    {"testIcons", {"Feed_Twitter"}},
    {"puffAnimation", {"#circle"}},
    {"testContentImagePicker", {"#header_image"}},
    {"testImageSwipe", {"12"}},
    {"generateTutorialWithAllScreens", {.prints = "total screens :"}},
    {"easingElastic", {"#circle"}},

    {"fonts", {"RockSalt"}},
    {"listFonts", {.prints = "FONT21 \"Transportation\" = Material Design Icons"}},
    {"testIconChars", {"%EE%A0%A8"}},
    {"output", {}},  // Its figures vary; it has a test of its own.
    {"causeAnError", {"Cancel"}},
    {"takeScreenShot", {.prints = "Shake"}},
    {"webStorage", {"#web_page", "loaded http"}},
    {"TestMap", {"#web_page", "loaded file"}},
    {"TestImagesWebView", {"#web_page", "loaded file"}},
    {"testCarrot", {"#sign_in", "The Facebook sign-in failed.", true}},
};

void check(const Bench& bench) {
  SCOPED_TRACE(bench.name);
  // Looked up before the run is built, so a bench without a row fails before it is started.
  const Proof& proof = proofs.at(bench.name);
  BenchRun run(bench.name);
  if (proof.shows) {
    // The cast gives both branches the type void, as expect returns a value that is not needed
    // here. A driver error becomes a test failure, and the steps below still run.
    EXPECT_NO_THROW(proof.afterTap ? run.driver.tap(proof.shows) : void(run.driver.expect(proof.shows)));
  }
  if (proof.prints) {
    // On failure all the printed lines are shown, which tells a changed wording from a bench that
    // printed nothing.
    EXPECT_TRUE(run.hasPrinted(proof.prints)) << testing::PrintToString(run.prints);
  }
  // Motion has to end first, so that the picture does not depend on the moment it is taken.
  run.driver.settle();
  keepShot(run.driver, std::string(bench.name));
  if (bench.name == "causeAnError") {
    // This bench must leave exactly one fault. The exchange also empties the list, which the run's
    // destructor would otherwise report.
    EXPECT_EQ(std::exchange(run.faults, {}).size(), 1u);
  }
}

/// Starting a process costs more than a bench does, so each test takes a whole theme.
class EveryBench : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryBench, DoesItsJob) {
  // A theme is called to get its benches, which run one after another, each in a run of its own.
  for (const Bench& bench : benchThemes.at(GetParam())()) check(bench);
}

// The range stops before its end, so the indices go from 0 to one less than the number of themes.
// A new theme gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Harness, EveryBench, testing::Range<std::size_t>(0, benchThemes.size()));

}  // namespace
}  // namespace zelvo
