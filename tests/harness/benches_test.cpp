/*
 * Runs single benches of the harness through BenchRun and checks behaviour that takes more than
 * one tap or one print to show. A test starts a bench by name, acts through the driver and looks
 * at the screen, the printed lines or the state behind the workbench. Fakes and folders that go
 * into the options are declared before the run, so that they outlive it. Any fault the run noted
 * fails the test as it ends.
 */
#include "account/account.h"
#include "account/user_data.h"
#include "bench_run.h"
#include "engine/image.h"
#include "harness/sample_data.h"
#include "harness/url_encode.h"
#include "support/scripted_facebook.h"

namespace zelvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Harness, SortingPutsEachDaysHeaderBeforeItsEvents) {
  const BenchRun run("sorting");
  // The size is asserted first because the last four lines are taken by counting back from the
  // end. The two headers are 86400 seconds apart, which is one day.
  ASSERT_EQ(run.prints.size(), 10u);
  const auto header = [](const char* day) { return AllOf(HasSubstr(day), HasSubstr("is_category")); };
  EXPECT_THAT(std::vector(run.prints.end() - 4, run.prints.end()),
              ElementsAre(header("1387278000"), HasSubstr(R"("title":"2")"), header("1387364400"),
                          HasSubstr(R"("title":"1")")));
}

TEST(Harness, UrlEncoding) {
  // A line feed becomes the pair %0D%0A, the underscore is escaped as well, and é gives its two
  // UTF-8 bytes.
  EXPECT_EQ(urlencode("a b\n_é9"), "a+b%0D%0A%5F%C3%A99");
}

TEST(Harness, RedirectedPrintsShowOnlyTheMiddleTwoOfEveryFour) {
  BenchRun run("output");
  // Waits for the bench's own figures before printing over them.
  run.driver.expect(Target::containing(" mb"));
  for (const char* value : {"one", "two", "three", "four"}) run.workbench().print("label", value);
  EXPECT_LT(run.driver.expect("two").y, run.driver.expect("three").y);
  EXPECT_FALSE(run.driver.sees("one") || run.driver.sees("four"));
}

TEST(Harness, AHeldSquareTakesThePlaceThatItIsDraggedToAndNoOther) {
  BenchRun run("testImageSwipe");
  Driver& driver = run.driver;
  const auto placeOf = [&](const char* square) { return driver.expect(square).center(); };
  const Point first = placeOf("1"), second = placeOf("2"), last = placeOf("12");

  driver.drag(first, second);
  EXPECT_EQ(placeOf("1"), first) << "it wasn't held";
  // With the two durations the drag includes a hold, and the squares change places. The same drag
  // without them moved nothing.
  driver.drag(first, second, 400ms, 1100ms);
  EXPECT_EQ(placeOf("1"), second);
  EXPECT_EQ(placeOf("2"), first);
  driver.drag(last, last + Point{0, 200});
  EXPECT_EQ(placeOf("12"), last);

  // The loop stays in motion until the tap, so settling comes only after it.
  EXPECT_TRUE(run.workbench().loop().isMoving());
  driver.tap(Point{10, 10});
  driver.settle();
  EXPECT_FALSE(run.workbench().loop().isMoving());
}

TEST(Harness, ThePhotoBenchShowsWhatIsChosen) {
  BenchRun run("imageCapture");
  Frame& frame = run.workbench().frame;
  const auto press = [&](const char* button) {
    run.driver.tap("#panel");
    run.driver.tap(button);
    run.driver.wait(2s);
  };
  press("#remove");
  run.driver.expectNo("#picture");

  // The photo has to be among those on the platform before the choose button asks for one.
  run.platform().surroundings().photos.push_back(frame.folders.pathOf(writeSampleIcon(frame, "photo.png")));
  press("#choose");
  run.driver.expect("#picture");

  run.platform().surroundings().access[PhotoSource::Camera] = Access::Unavailable;
  press("#take");
  run.driver.expect("This device does not have a camera.");
}

TEST(Harness, TheNextWordPlaysStopsAndPlaysAgain) {
  BenchRun run("nextWord");
  const Loop& loop = run.workbench().loop();
  const Duration start = loop.now();
  // Waits for an instant counted from the start, so that the time spent on the checks does not add
  // up. moves() takes 100 ms, so after the check at 1 s the wait for 4 s lasts 2.9 s.
  const auto waitUntil = [&](Duration time) { run.driver.wait(start + time - loop.now()); };
  // As it is at this instant: a word in motion is never at rest.
  const auto left = [&] {
    for (const ScreenItem& item : run.driver.items()) {
      if (item.text == "Next") return item.bounds.left();
    }
    // Returned when the word is not on the screen. Two such answers are equal, so moves() would
    // then say false.
    return -1.0;
  };
  const auto moves = [&] {
    const double before = left();
    run.driver.wait(100ms);
    return left() != before;
  };
  waitUntil(1s);
  EXPECT_TRUE(moves());
  waitUntil(4s);
  // 40 is where the word comes to rest. It must be back there after the second round.
  EXPECT_EQ(left(), 40);
  EXPECT_FALSE(moves());
  waitUntil(6s);
  EXPECT_TRUE(moves());
  waitUntil(11s);
  EXPECT_EQ(left(), 40);
  EXPECT_FALSE(moves());
}

TEST(Harness, TheDemoScenesGoOnAndBack) {
  BenchRun run("newSceneManager");
  run.driver.expect("scene 1");
  for (const char* title : {"scene 2", "scene 3"}) {
    run.driver.tap("Next");
    run.driver.expect(title);
  }
  run.driver.tap("#back");
  run.driver.expect("scene 2");
}

TEST(Harness, AShakeSavesTheScreen) {
  BenchRun run("takeScreenShot");
  run.driver.shake();
  ASSERT_TRUE(run.hasPrinted("Saved "));
  // The path is what follows "Saved " in the last line, so nothing may be printed after it.
  EXPECT_TRUE(Bitmap::load(run.prints.back().substr(std::string_view("Saved ").size())));
}

TEST(Harness, TheSocialBenchSignsInOnlyWhileItHasNoToken) {
  // Records the calls that matter here and ignores start.
  struct Actions final : SocialActions {
    void start(Lifetime, const std::string&, const std::string&, StatusListener) override {}
    void validateUser(const std::string& token) override { calls.push_back("validate " + token); }
    void postAction(const std::string& action, const std::string& object) override {
      calls.push_back(action + ' ' + object);
    }
    std::vector<std::string> calls;
  } actions;
  test::ScriptedFacebook facebook;
  BenchRun run("testCarrot", {.facebook = &facebook, .socialActions = &actions});

  // Without a token the first tap asks for a sign-in, and the granted token is then validated. The
  // second tap finds the token stored, so it validates again without another login.
  run.driver.tap("#sign_in");
  facebook.grant("abc");
  run.driver.tap("#sign_in");
  run.driver.tap("#post");
  EXPECT_THAT(facebook.calls, ElementsAre("login  publish_actions"));
  EXPECT_THAT(actions.calls, ElementsAre("validate abc", "validate abc", "create newApp"));
  EXPECT_EQ(run.workbench().account.userData.getFacebookToken(), "abc");
}

TEST(Harness, AGivenDataFolderGetsNoSampleData) {
  const ScratchFolder folder;
  // With a folder of its own the run has no signed-in sample user, and the home screen prints that
  // it lacks an app.
  BenchRun run("homeScreen", {.installation = {.dataFolder = folder.path()}});
  EXPECT_TRUE(run.hasPrinted("needs an app"));
  EXPECT_FALSE(run.workbench().account.userData.isSignedIn());
}

}  // namespace
}  // namespace zelvo
