/*
 * Plays tutorial steps over a stage and checks what their coach marks show, what dismisses them
 * and what is remembered. A step is a list of named screens, and each screen gives one mark: a
 * dimmed picture with a clear spot that a tap must hit. playTutorial puts up the marks one after
 * another and returns null when there is nothing to show. The first group of tests runs on each
 * device because it measures places and colours. The second covers the stored state and the back
 * key, and both it and the last test read the table of steps and screens.
 */
#include "frame/tutorial.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/coach_mark.h"
#include "frame/key_controller.h"
#include "frame/tutorial_screens.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

// The tutorial is switched on first, since playTutorial otherwise returns null for a plain call.
// The log receives the name of each mark as it is dismissed.
class TutorialSteps : public FrameRigOnEachDevice {
 protected:
  TutorialSteps() {
    tutorial.setOn(true);
    tutorial.dismissed.connect(scope, [this](const std::string& name) { log.push_back(name); });
  }

  Tutorial& tutorial = frame.tutorial;
  std::vector<std::string> log;
};
INSTANTIATE_TEST_SUITE_P(, TutorialSteps, everyDevice(), deviceName);

TEST_P(TutorialSteps, EachMarkIsDismissedInItsSpotAloneAndNothingBeneathIsTouched) {
  // Stands for the screen under the mark. A touch that the mark let through would be logged here.
  stage.touched.connect(scope, [this](const TouchEvent&) {
    log.push_back("beneath");
    return true;
  });
  // The colour has to be taken before the mark dims the stage. The spot is later expected to show
  // it unchanged.
  const Color paper = colorAt(frame.metrics.center());
  ASSERT_NE(tutorial.playTutorial(scope, 2, [this] { log.push_back("done"); }), nullptr);
  // A tap off the spot neither dismisses the mark nor reaches the stage, so the log stays empty.
  driver.tap(Point{5, 5});
  driver.settle();
  shot("tutorial-" + GetParam());
  EXPECT_NEAR(colorAt(driver.expect("#tutorial_spot").center()).blue, paper.blue, 0.2);
  EXPECT_LT(colorAt({5, 5}).blue, 0.2);
  EXPECT_THAT(log, testing::IsEmpty());

  driver.tap("#tutorial_spot");
  driver.tap("#tutorial_spot");
  driver.expectNo("#tutorial_spot");
  // The step has two marks. Its callback is logged ahead of the second mark's name, so a listener
  // to dismissed hears of the last mark after the callback has run.
  EXPECT_THAT(log, ElementsAre("ColorScheme1", "done", "ColorScheme2"));
}

TEST_P(TutorialSteps, TheSpotFollowsItsControlAndTheWordsKeepClearOfIt) {
  auto& control = stage.add<Rectangle>({.size = {100, 60}, .id = "select_icon"});
  // A second control with the same id, but hidden. The spot must follow the visible one and ignore
  // this.
  stage.add<Rectangle>({.size = {100, 60}, .at = {100, 100}, .id = "select_icon"}).setVisible(false);
  tutorial.playTutorial(scope, 3);
  // At the edges the spot keeps its rim clear of them, and so lies a little off the control's centre.
  for (const Point at : {Point{400, 80}, Point{400, frame.metrics.h}, Point{400, frame.metrics.H - 40},
                         Point{Metrics::W - 50, frame.metrics.h}}) {
    control.setPosition(at);
    // A paint comes between moving the control and reading the spot, so that the mark has a frame
    // in which to follow.
    driver.remote().paint();
    const Rect spot = driver.expect("#tutorial_spot");
    EXPECT_LE((spot.center() - control.position()).length(), 12) << at.x << ", " << at.y;
    // A negative growth shrinks the area, so the spot has to stay 3 units inside each edge.
    EXPECT_TRUE(frame.metrics.area().grown(-3).contains(spot)) << at.x << ", " << at.y;
    EXPECT_TRUE(driver.expect("#tutorial_words").intersected(spot).isEmpty());
  }
}

TEST_P(TutorialSteps, EachPictureLeavesItsSpotWhereItsRecordSaysAndDimsTheWholeScreen) {
  const Color paper = colorAt(frame.metrics.center());
  for (const auto& [name, screen] : frame.tutorial.screens()) {
    SCOPED_TRACE(name);
    // With no control to follow, the picture is what shows.
    const Weak<CoachMark> mark = stage.add<CoachMark>(frame, {.name = name});
    driver.settle();
    const Rect spot = driver.expect("#tutorial_spot");
    // Some would run past the bottom of a tablet, and shrink to lie whole on it.
    if (spot.bottom() < frame.metrics.H - 5) {
      EXPECT_NEAR(spot.width, screen.spotCoordinates.width, 0.01);
      EXPECT_NEAR(spot.height, screen.spotCoordinates.height, 0.01);
    }
    EXPECT_TRUE(frame.metrics.area().contains(spot.at(anchors::bottomRight)));
    EXPECT_NEAR(colorAt(spot.center()).blue, paper.blue, 0.2);
    // Samples lie 12 units beyond the middle of each side, with two more near the screen's left
    // corners. A spot whose top is at 10 would be sampled at -2, and such points are skipped.
    for (const Point outside :
         {Point{spot.center().x, spot.top() - 12}, Point{spot.center().x, spot.bottom() + 12},
          Point{spot.left() - 12, spot.center().y}, Point{spot.right() + 12, spot.center().y}, Point{5, 5},
          Point{5, frame.metrics.H - 5}}) {
      if (!frame.metrics.area().grown(-2).contains(outside)) continue;
      EXPECT_LT(colorAt(outside).blue, 0.2) << outside.x << ", " << outside.y;
      driver.tap(outside);
    }
    // Every tap outside must have left the mark standing. This assertion also guards the
    // dereference after it.
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isRemoved());
    driver.tap(spot.center());
    driver.settle();
    // Dismissed, and gone once that touch was over.
    EXPECT_FALSE(mark);
  }
}

TEST_P(TutorialSteps, WhereThePictureMissesItsControlTheSpotIsCutOverTheControl) {
  tutorial.playTutorial(scope, 3);
  const Rect byPicture = driver.expect("#tutorial_spot");
  // The control is 16 smaller than the spot each way, which leaves 8 on every side. Moved by 5, it
  // still lies at least 3 inside, so the picture's own spot fits and is kept exactly.
  auto& control = stage.add<Rectangle>({.size = {byPicture.width - 16, byPicture.height - 16},
                                        .at = byPicture.center() + Point{5, -5},
                                        .id = "select_icon"});
  // The control was added after the mark and has to lie beneath it.
  control.toBack();
  driver.remote().paint();
  EXPECT_EQ(driver.expect("#tutorial_spot"), byPicture);
  // 200 units higher the picture no longer meets the control, and the spot is centred on the
  // control instead.
  control.setPosition(byPicture.center() - Point{0, 200});
  driver.remote().paint();
  EXPECT_EQ(driver.expect("#tutorial_spot").center(), control.position());
  driver.tap("#tutorial_spot");
  driver.expectNo("#tutorial_spot");
}

TEST_P(TutorialSteps, WordsOverOtherTextGetABacking) {
  Group* step = tutorial.playTutorial(scope, "step_1", {}, Tutorial::Repeat::Always);
  driver.settle();
  driver.expectNo("#tutorial_backing");
  // The words are measured while nothing lies under them, so that the second showing can have a
  // text placed just where they will be.
  const Rect words = driver.expect("#tutorial_words");
  step->remove();
  // Under the handwritten word, which comes first.
  const Point beneath{frame.metrics.w, words.top() + 20};
  stage.add<Text>({.text = "Beneath", .size = 40, .at = beneath, .fill = colors::white});
  tutorial.playTutorial(scope, "step_1", {}, Tutorial::Repeat::Always);
  driver.settle();
  const Rect backing = driver.expect("#tutorial_backing");
  EXPECT_TRUE(backing.contains(beneath));
  shot("tutorial-backing-" + GetParam());
}

using TutorialState = FrameRig;

TEST_F(TutorialState, AStepShowsOnceUntilTheTutorialIsSwitchedOnAgain) {
  Tutorial& tutorial = frame.tutorial;
  // A second Tutorial on the same frame reads the stored state, which starts as off.
  EXPECT_FALSE(Tutorial(frame).isOn());
  EXPECT_EQ(tutorial.playTutorial(scope, "color"), nullptr);
  tutorial.setOn(true);
  EXPECT_NE(tutorial.playTutorial(scope, "color", {}, Tutorial::Repeat::Always), nullptr);
  // The showing with Repeat::Always did not use up the step, so this plain call still gets a mark.
  // It is the plain one that counts, and the next, from another Tutorial, gets null.
  EXPECT_NE(tutorial.playTutorial(scope, "color"), nullptr);
  EXPECT_EQ(Tutorial(frame).playTutorial(scope, "color"), nullptr);

  // This step has no screens, so null comes back even though the tutorial is on. It is recorded as
  // seen all the same, until setOn(true) clears the records.
  EXPECT_EQ(tutorial.playTutorial(scope, "preview"), nullptr);
  EXPECT_TRUE(tutorial.getScreenState("preview"));
  tutorial.setOn(true);
  EXPECT_FALSE(tutorial.getScreenState("color") || tutorial.getScreenState("preview"));
}

TEST_F(TutorialState, AStepGoesWithTheScreenThatAskedForIt) {
  Scope screen;
  // The tutorial is off here, and Repeat::Always plays the step regardless. Ending the scope must
  // remove the step without calling its callback.
  const Weak<Group> step = *frame.tutorial.playTutorial(
      screen, "color", [] { FAIL(); }, Tutorial::Repeat::Always);
  screen.end();
  EXPECT_FALSE(step);
}

TEST_F(TutorialState, TheBackKeyDismissesAMarkAndDoesNotReachTheScreenBeneath) {
  int presses = 0;
  frame.keyController.setBack(scope, [&] { ++presses; });
  frame.tutorial.playTutorial(scope, "color", {}, Tutorial::Repeat::Always);
  // Each press dismisses one of the step's two marks. Only the third finds no mark and reaches the
  // screen's own handler.
  driver.back();
  driver.expect("#ColorScheme2");
  driver.back();
  driver.expectNo("#tutorial");
  EXPECT_EQ(presses, 0);
  driver.back();
  EXPECT_EQ(presses, 1);
}

TEST_F(TutorialState, AnExampleAddressIsTranslated) {
  stage.add<CoachMark>(frame, {.name = "NewTumblr"});
  driver.expect(Target::containing("e.g. https://username.tumblr.com/"));
  shot("tutorial-example");
}

TEST_F(TutorialState, EveryStepsScreensExist) {
  for (const auto& [step, screens] : frame.tutorial.steps()) {
    for (const auto& name : screens) EXPECT_TRUE(frame.tutorial.screens().contains(name)) << step;
  }
  // An unknown name given in code is a logic_error, while a faulty table, tested below, is a
  // runtime_error.
  EXPECT_THROW(stage.add<CoachMark>(frame, {.name = "Main7"}), std::logic_error);
}

TEST_F(TutorialState, AScreenOfTheTableTakesTheFieldsOfTheOneItIsLikeAndSetsItsOwnOverThem) {
  const TutorialTable table = readTutorialTable(frame.folders.resource);
  const TutorialScreen& publish = table.screens.at("Publish");
  const TutorialScreen& help = table.screens.at("Main8");
  // Publish is declared like Main8: it shares the image but names a control of its own.
  EXPECT_EQ(publish.image, help.image);
  EXPECT_EQ(publish.imageReferencePoint, TutorialScreen::Place::Bottom);
  EXPECT_EQ(publish.control, "home_options");
  EXPECT_EQ(help.control, "panel");
  EXPECT_EQ(publish.message, "Publish");
  const TutorialScreen& tumblr = table.screens.at("NewTumblr");
  EXPECT_EQ(tumblr.label, "Enter");
  EXPECT_EQ(tumblr.example, "https://{username}.tumblr.com/");
  EXPECT_EQ(table.screens.at("Main6").part, (Rect{0, 0, 0.82, 1}));
  EXPECT_EQ(table.screens.at("Main1").spot, TutorialScreen::Spot::Round);
  EXPECT_THAT(table.steps.at("apps_list"), ElementsAre("Main2", "Main3", "Main4", "Main5"));
  // A step without screens is allowed in the table.
  EXPECT_TRUE(table.steps.at("preview").empty());
}

TEST(TutorialTable, OneThatCantBeReadOrNamesAScreenItLacksIsAFaultOfTheBuild) {
  // In turn: no JSON at all, no steps, an image that is not a text, a likeness to a screen that
  // does not exist, and a step that names one.
  for (const char* json : {"", R"({"shared": {}, "screens": {}})",
                           R"({"shared": {}, "screens": {"A": {"image": 3}}, "steps": {}})",
                           R"({"shared": {}, "screens": {"A": {"like": "B"}}, "steps": {}})",
                           R"({"shared": {}, "screens": {}, "steps": {"a": ["A"]}})"}) {
    const ScratchFolder folder;
    std::filesystem::create_directories(folder / "assets");
    ASSERT_TRUE(writeFile(folder / "assets/tutorial.json", json));
    EXPECT_THROW(readTutorialTable(folder.path()), std::runtime_error) << json;
  }
}

}  // namespace
}  // namespace zelvo
