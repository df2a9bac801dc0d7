// What the screen editor promises its editors, seen through one that notes its hooks.
#include <gmock/gmock.h>

#include "app/screens.h"
#include "document/image_template.h"
#include "document/list_record.h"
#include "document/template_parameters.h"
#include "editor_rig.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "screens/editor/record_editor_scene.h"
#include "screens/editor/template_scene.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Writes each hook to the fixture's log with the level it ran at, so entering the outermost editor
// reads "enter0". It reports itself complete on entering, so Done can be used without filling
// anything in.
class NotingEditor : public TemplateEditor {
 public:
  NotingEditor(const EditorContext& context, Log& log) : TemplateEditor(context), log_(log) { note("make"); }

 private:
  // Called from the constructor too, which works because the base, and with it level(), is ready
  // by then.
  void note(const std::string& hook) { log_.push_back(hook + std::to_string(level())); }
  void willEnterScene(const SceneTransition&) override { note("willEnter"); }
  void enterScene(const SceneTransition&) override {
    note("enter");
    reportComplete(true);
  }
  void willExitScene(const SceneTransition&) override { note("willExit"); }
  void didExitScene(const SceneTransition&) override { note("didExit"); }
  void destroyScene() override { note("destroy"); }

  // Belongs to the fixture and must outlive every editor, since destroyScene() still writes to it.
  Log& log_;
};

// Takes the place of the real record editor. Its one word, "Record", is how the tests tell that
// they are back at a row.
class BareRecordEditor : public RecordEditorScene {
 public:
  explicit BareRecordEditor(Stage& stage) : RecordEditorScene(stage) {
    add<Text>({.text = "Record", .at = {320, 600}});
  }
  // There is no overlay to hide, but done has to be called all the same, or whoever waits for it
  // would never go on.
  void hideOverlay(Callback done) override { done(); }
};

class EditorLevels : public EditorRig {
 protected:
  // The base comes first, as it makes the app and the document. The bare record editor is then
  // defined before any row can open it, and the controller is made on the loop, for slot 1, with a
  // factory that hands out noting editors.
  void SetUp() override {
    EditorRig::SetUp();
    frame().scenes.define(sceneNames::recordEditor,
                          [this] { return std::make_unique<BareRecordEditor>(frame().stage); });
    act([this] {
      document().indexSelected(1);
      controller.emplace(
          application().screens().services, application().screens().homeScreenController,
          [this](const auto& context) { return std::make_unique<NotingEditor>(context, log); },
          iconSelection);
      controller->showTemplate();
    });
  }

  // Runs before the fixture's members are destroyed, so editors that go with the stage can still
  // write to the log.
  void TearDown() override { frame().clearStage(); }

  // Runs the action on the app's loop and waits until everything it set off has come to rest.
  void act(const Callback& action) {
    frame().loop.dispatch(action);
    driver().settle();
  }

  // Hands over the log and leaves it empty, so each check sees just the hooks since the one
  // before.
  Log taken() {
    driver().settle();
    return std::exchange(log, {});
  }

  // The row has to exist before its title can be set, and the title has to be set before opening,
  // because the nested screen shows it in its bar.
  void openScreenOfNewRow(const std::string& title) {
    act([&] { controller->newRow(); });
    document().getRecord()->putAttribute(FieldKey::Title, title);
    act([&] { controller->openNestedScreen(); });
  }

  // Read once, in SetUp(), so a derived fixture has to change it in its constructor.
  IconSelectionType iconSelection = IconSelectionType::Keyboard;
  Log log;
  std::optional<MainTemplateController> controller;
};

TEST_F(EditorLevels, HooksComeInTurnAndOnceEach) {
  run("pick Action_Dial");
  EXPECT_THAT(taken(), ElementsAre("make0", "willEnter0", "enter0"));
  run("back\npick Action_Dial");
  // Going back only leaves the editor. Choosing the same template again enters the one already
  // made, so there is neither "destroy0" nor "make0".
  EXPECT_THAT(taken(), ElementsAre("willExit0", "didExit0", "willEnter0", "enter0"));
  run("back\npick Action_SMS");
  // Another template destroys the old editor before the new one is made, so two never exist side
  // by side at one level.
  EXPECT_THAT(taken(), ElementsAre("willExit0", "didExit0", "destroy0", "make0", "willEnter0", "enter0"));
  run("tap #label\ntype \"Text\"\ntap #done");
  EXPECT_THAT(taken(), ElementsAre("willExit0", "didExit0", "destroy0"));
}

TEST_F(EditorLevels, TheYouTubeFeedAlwaysBringsItsBadge) {
  // An icon is chosen by hand first, to show that the YouTube feed replaces even that one.
  run("tap #icon\ntap 200 1100");
  ASSERT_TRUE(document().getLink()->icon());
  run("pick Feed_YouTube\nexpect #badge\nexpect-no #icon");
  EXPECT_TRUE(TemplateParameters::isYouTubeIcon(*document().getLink()->icon()));
  run("back\npick Feed_RSS\nexpect #icon\nexpect-no #badge");
}

TEST_F(EditorLevels, TheBackKeyDropsNothingWhileDoneWaitsForAPicture) {
  run("pick Image_Gallery\ntap #label\ntype \"Cakes\"\nenter");
  const Filetable photo{.filename = "cake.jpg"};
  ASSERT_TRUE(frame().stage.capture({0, 0, 64, 64}).saveJpeg(frame().folders.temporary / photo.filename));
  // Both calls share one turn of the loop, so Done is clicked while the image just added is still
  // pending. The back key then comes during that wait, and the screen must be stored nevertheless.
  frame().loop.dispatch([&] {
    document().getTemplateData<ImageTemplate>()->addImage(account().images, ImageData(photo));
    controller->navBarDoneClick({});
  });
  ASSERT_EQ(document().getLink()->getNumberOfPendingImages(), 1);
  runner.phone().platform().pressBack();
  run("expect #home_screen");
  EXPECT_EQ(storedLink(1)["label"], "Cakes");
}

TEST_F(EditorLevels, ANestedBarLeadsBackToItsRow) {
  run("pick List_Simple");
  openScreenOfNewRow("");
  // A row without a title still opens, but with a warning. Its bar offers a way back in place of
  // the close button and the label.
  run("expect @row_label_missing\nexpect-no #close\nexpect-no #label\ntap #back\nexpect \"Record\"");
  document().getRecord()->putAttribute(FieldKey::Title, "Loaves, buns and other bakes");
  act([&] { controller->openNestedScreen(); });
  // The 28 characters of the title are cut to 22 and three dots.
  run("expect \"Loaves, buns and other...\"\npick Action_Dial");
  shot("editor_nested");
  // One step each for the editor, the templates and the categories. Backing out leaves the
  // document with no template, although one had been picked.
  run("back\nback\nback\nexpect \"Record\"");
  EXPECT_EQ(document().getTemplate(), std::nullopt);
}

TEST_F(EditorLevels, ScreensNestToAnyDepthAndLeaveNoSceneBehind) {
  constexpr int depth = 7;
  run("pick List_Simple\ntap #label\ntype \"Deep\"\nenter");
  for (int level = 1; level <= depth; ++level) {
    openScreenOfNewRow("Row " + std::to_string(level));
    run("pick List_Simple");
  }
  // The way back runs from the deepest row outwards: Done closes the nested screen, and
  // submitRow() puts the row into the list above it.
  for (int level = depth; level >= 1; --level) {
    run("expect \"Row " + std::to_string(level) + "\"\ntap #done\nexpect \"Record\"");
    act([&] { controller->submitRow(); });
  }
  run("expect \"Deep\"\ntap #done\nexpect #home_screen");

  Json link = storedLink(1);
  // Each turn goes one link deeper: the slot's own list holds "Row 1", whose link holds the list
  // with "Row 2", and so on to 7. The scene of each nested level must be gone by now.
  for (int level = 1; level <= depth; ++level) {
    const Json row = link.at("value").at("rows").at(0);
    EXPECT_EQ(row["title"], "Row " + std::to_string(level));
    link = row.at("link");
    EXPECT_EQ(frame().scenes.find(sceneNames::level(level)), nullptr);
  }
}

TEST_F(EditorLevels, ALevelThatFadesInShowsItsBarFirst) {
  const Point onCards{320, 600};
  const auto seen = [&] { return frame().stage.capture(Rect::centeredOn(onCards, {2, 2})).pixel(0, 0); };
  const Color card = seen();
  // Dispatched directly, because act() would wait until the fade is over.
  frame().loop.dispatch(
      [&] { frame().scenes.goTo(sceneNames::level(0), LevelSceneParams{EditorAnimation::FadeIn}); });
  // Shortly before the fade ends the bar is already there, while the place of the cards still
  // shows the plain default colour.
  driver().wait(levelFadeTime - 50ms);
  EXPECT_TRUE(driver().sees("#close"));
  EXPECT_EQ(toHex(seen()), toHex(Manifest::defaultColor));
  driver().settle();
  EXPECT_EQ(seen(), card);
}

class EditorLevelsWithIconStrip : public EditorLevels {
 protected:
  // Set here because SetUp(), which hands the value to the controller, runs after the constructor.
  EditorLevelsWithIconStrip() { iconSelection = IconSelectionType::Scroll; }
};

TEST_F(EditorLevelsWithIconStrip, TheEditorMakesWayForTheStripWhoseIconReachesTheLink) {
  run("pick Action_Dial");
  const double top = driver().expect("#editor").top();
  const auto templatesIcon = document().getLink()->icon();
  // The tap opens the strip and the drag scrolls it to another icon.
  run("tap #icon\ndrag 500 180 200 180");
  shot("editor_icon_strip");
  EXPECT_GT(driver().expect("#editor").top(), top + 100);
  // A tap below the strip closes it, and the editor must return to exactly where it stood.
  run("tap 320 800");
  EXPECT_EQ(driver().expect("#editor").top(), top);
  EXPECT_NE(document().getLink()->icon(), templatesIcon);
}

}  // namespace
}  // namespace zelvo
