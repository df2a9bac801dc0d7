/*
 * Drives a scene manager through moves between its scenes and checks which hooks and signals fire,
 * in what order, and where the scenes come to rest. LoggingScene and the fixture's signal listener
 * write into one shared log, so a single list shows how hooks and transition phases interleave.
 * Animated moves need the driver to settle before the log is complete, while immediate ones finish
 * inside the call. The last tests build scenes without the manager and check tables that follow
 * the interface language.
 */
#include <gmock/gmock.h>

#include "frame/translations.h"
#include "screens/stack/app_categories.h"
#include "screens/stack/app_languages.h"
#include "screens/stack/kestrum_scene_manager.h"
#include "screens/stack/services.h"
#include "support/account_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class LoggingScene : public Kestrum_Scene {
 public:
  LoggingScene(Services& services, const SceneOptions& options, Log& log)
      : Kestrum_Scene(services, options), log_(log) {}

 private:
  void willEnterScene(const SceneTransition&) override { note("will enter"); }
  void enterScene(const SceneTransition&) override { note("entered"); }
  void willExitScene(const SceneTransition&) override { note("will exit"); }
  void didExitScene(const SceneTransition&) override { note("exited"); }
  void destroyScene() override { note("destroyed"); }
  void note(const std::string& what) { log_.push_back(sceneID() + " " + what); }

  Log& log_;
};

class SceneStack : public AccountRig {
 protected:
  SceneStack() {
    // Any phase other than Began goes into the log as "ended".
    stack.sceneTransition.connect(scope, [this](const SceneTransition& transition) {
      log.push_back(transition.phase == SceneTransition::Phase::Began ? "began" : "ended");
    });
  }

  // The factory borrows id and width by reference, so it may run only while this call lasts.
  Kestrum_Scene& add(const std::string& id, double width = contentWidth) {
    return stack.newScene(id, [&] {
      return std::make_unique<LoggingScene>(
          services, SceneOptions{.id = id, .title = "general_info", .width = width}, log);
    });
  }
  // Maps the node's own origin to content coordinates; 0 means that its left edge has come to rest
  // at the left edge of the content.
  static double screenX(const Node& node) { return node.localToContent({}).x; }

  Services services{frame, account};
  Log log;
  Kestrum_SceneManager& stack = stage.add<Kestrum_SceneManager>();
};

TEST_F(SceneStack, AMoveRunsTheHooksInOrderAndRefusesOthersMeanwhile) {
  add("a");
  // Both calls must return false to pass, so neither is cut short by the "or". A lone scene has no
  // neighbour on either side.
  EXPECT_FALSE(stack.next() || stack.previous());
  Kestrum_Scene& b = add("b", 400);
  // Adding an id that is already there hands back the existing scene.
  EXPECT_EQ(&add("b"), &b);

  ASSERT_TRUE(stack.next());
  driver.wait(900ms);
  // The move is still running after 900 ms, and until it ends neither another move nor a removal
  // is accepted.
  EXPECT_FALSE(stack.next() || stack.goTo(1) || stack.removeLast() || stack.removeAll());
  driver.settle();
  EXPECT_THAT(log, ElementsAre("began", "a will exit", "b will enter", "ended", "b entered", "a exited"));
  EXPECT_EQ(screenX(b), 0);
  EXPECT_EQ(screenX(b.titleLayer()), 0);
  EXPECT_TRUE(b.optionsBarLayer().isVisible());
  EXPECT_FALSE(stack.getScene("a")->optionsBarLayer().isVisible());

  log.clear();
  // This weak handle is taken before the move because the move destroys b; from then on the
  // reference b must not be used, and the handle has to read as empty.
  const Weak<Group> movedLayer = b.UIStaticLayer();
  ASSERT_TRUE(stack.previous({.removeOnComplete = true}));
  driver.settle();
  EXPECT_THAT(log, ElementsAre("began", "b will exit", "a will enter", "ended", "a entered", "b exited",
                               "b destroyed"));
  EXPECT_EQ(screenX(*stack.getScene()), 0);
  EXPECT_FALSE(movedLayer);
}

TEST_F(SceneStack, AnImmediateJumpEndsWithinTheCallAndItsListenerMayRemoveScenes) {
  for (const char* id : {"a", "b", "c"}) add(id);
  // Scene numbers given to goTo count from 1, as goTo(1) below leads to "a"; with three scenes, 4
  // is one too many.
  EXPECT_FALSE(stack.goTo("z") || stack.goTo(4));
  ASSERT_TRUE(stack.goTo("c", {.immediate = true}));
  // Here the old scene hears that it has exited before the new one hears that it has entered, the
  // reverse of an animated move.
  EXPECT_THAT(log, ElementsAre("began", "a will exit", "c will enter", "ended", "a exited", "c entered"));
  // From "c", the third scene, back to "a", the first: 1 - 3 = -2.
  EXPECT_EQ(stack.getDistance(*stack.getScene("a")), -2);

  log.clear();
  stack.sceneTransition.connect(scope, [this](const SceneTransition& transition) {
    if (transition.phase == SceneTransition::Phase::Ended) stack.removeFrom(1);
  });
  loop.dispatch([this] { stack.goTo(1, {.immediate = true}); });
  // The listener removes b and c while goTo is still running, so "c exited" is missing: c is gone
  // before it could be told.
  EXPECT_THAT(log, ElementsAre("began", "c will exit", "a will enter", "ended", "c destroyed", "b destroyed",
                               "a entered"));
  EXPECT_EQ(screenX(*stack.getScene()), 0);
}

TEST_F(SceneStack, AMoveThatBeginsWhileAJumpStillSlidesEndsOnItsScene) {
  for (const char* id : {"a", "b", "c"}) add(id);
  ASSERT_TRUE(stack.goTo("b"));
  driver.wait(400ms);
  EXPECT_FALSE(stack.next());
  driver.wait(200ms);
  // Refused after 400 ms, a new move is taken after 600 ms, although next() in the first test
  // still blocks others after 900 ms.
  EXPECT_TRUE(stack.next());
  driver.settle();
  EXPECT_EQ(stack.getScene()->sceneID(), "c");
  EXPECT_EQ(screenX(*stack.getScene()), 0);
}

TEST_F(SceneStack, LeavingALevelDestroysOnlyTheScenesAddedToIt) {
  add("a");
  stack.nextLevel();
  add("b");
  EXPECT_EQ(stack.getLevel(), 1);
  stack.previousLevel();
  // One step more than there are levels: the level stays 0 and "a" survives.
  stack.previousLevel();
  EXPECT_THAT(log, ElementsAre("b destroyed"));
  EXPECT_EQ(stack.getLevel(), 0);
  EXPECT_EQ(stack.getScene()->sceneID(), "a");
}

TEST_F(SceneStack, TheStyleDecidesAScenesHeightTitleAndOptionsBar) {
  const Kestrum_Scene& step = stage.add<Kestrum_Scene>(services, {.barHeight = 50});
  EXPECT_EQ(step.sceneHeight(), frame.metrics.H - 120);
  EXPECT_FALSE(step.titleLayer().children().empty() || step.optionsBarLayer().children().empty());

  Kestrum_Scene& editor = stage.add<Kestrum_Scene>(
      services, {.style = SceneStyle::Template, .barHeight = 50, .useContainer = true});
  editor.setPosition(frame.metrics.center());
  // Centred in a height of H with its own height of H - 50, the editor leaves 50 / 2 = 25 above
  // it.
  EXPECT_EQ(editor.contentBounds(), (Rect{0, 25, 640, frame.metrics.H - 50}));
  EXPECT_TRUE(editor.titleLayer().children().empty() && editor.optionsBarLayer().children().empty());
  EXPECT_EQ(colorAt({320, 600}), colors::white);
}

using WizardTables = FrameRig;

TEST_F(WizardTables, FollowTheInterfaceLanguage) {
  EXPECT_EQ(appCategoriesParams::getSortedParams(frame).front().label, "Business");
  frame.translations.useLanguage(Language::German);
  // The order follows the translated labels, so changing the language changes which entry comes
  // first.
  EXPECT_EQ(appCategoriesParams::getSortedParams(frame).front().label, "Bildung");
  for (const Language language : allLanguages) EXPECT_TRUE(appLanguagesParams::find(codeOf(language)));
}

}  // namespace
}  // namespace zelvo
