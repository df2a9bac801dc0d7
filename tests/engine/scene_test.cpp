/*
 * Checks the order of a scene's phases as the scene manager changes, overlays and removes scenes.
 * The scenes append their name, the phase and any note text to one string owned by the fixture; a
 * test takes that string out after a step and compares it, so a missing or misplaced phase shows.
 * Effects are stepped by advancing the loop.
 */
#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "support/rig.h"

namespace zelvo {
namespace {

struct Note {
  std::string text;
};

class LoggedScene final : public SceneWith<Note> {
 public:
  LoggedScene(Stage& stage, std::string name, std::string& log)
      : SceneWith(stage), name_(std::move(name)), log_(log) {}

  Callback onDidShow;

 private:
  void create() override { write("create" + params().text); }
  void willShow() override { write("willShow" + params().text); }
  void didShow() override {
    // Called before the phase is written, so a request carried out on the spot would log its
    // phases ahead of this didShow.
    callIfSet(onDidShow);
    write("didShow");
  }
  void willHide() override { write("willHide"); }
  void didHide() override { write("didHide"); }
  void destroy() override { write("destroy"); }
  void write(const std::string& phase) { log_ += name_ + "." + phase + " "; }

  std::string name_;
  std::string& log_;
};

class Scenes : public Rig {
 protected:
  Scenes() {
    for (const char* name : {"a", "b", "o"}) {
      scenes.define(name, [this, name] { return std::make_unique<LoggedScene>(stage, name, log_); });
    }
    scenes.goTo("a");
    // Drops what the first showing of a logged, so a test starts with a current and an empty log.
    phases();
  }

  std::string phases() { return std::exchange(log_, {}); }

  SceneManager& scenes = engine.scenes;

 private:
  std::string log_;
};

TEST_F(Scenes, AChangeHidesThenShowsAndSoDoesAChangeToTheCurrentScene) {
  scenes.preload("b", Note{"1"});
  EXPECT_EQ(phases(), "b.create1 ");
  EXPECT_FALSE(scenes.find("b")->isVisible());
  scenes.goTo("b", Note{"2"});
  // There is no second create: the preloaded scene is shown with the new note, 2 in place of 1.
  // The change after it passes no note, and the text is empty again.
  EXPECT_EQ(phases(), "a.willHide a.didHide b.willShow2 b.didShow ");
  scenes.goTo("b");
  EXPECT_EQ(phases(), "b.willHide b.didHide b.willShow b.didShow ");
  scenes.removeScene("a");
  EXPECT_EQ(phases(), "a.destroy ");
  EXPECT_EQ(scenes.find("a"), nullptr);
}

TEST_F(Scenes, AnEffectDefersTheDidPhasesAndAnotherChangeFinishesIt) {
  scenes.goTo("b", SceneChange{SceneEffect::FromRight, 400ms});
  loop.advance(200ms);
  EXPECT_EQ(phases(), "a.willHide b.create b.willShow ");
  EXPECT_GT(scenes.current()->x(), 0);
  scenes.goTo("a", SceneChange{SceneEffect::Fade, 400ms});
  // The first effect is at 200 of its 400 ms, so its two outstanding did phases come before any
  // phase of the new change.
  EXPECT_EQ(phases(), "a.didHide b.didShow b.willHide a.willShow ");
  EXPECT_EQ(scenes.find("b")->x(), 0);
  loop.advance(400ms);
  EXPECT_EQ(phases(), "b.didHide a.didShow ");
}

TEST_F(Scenes, AnOverlayIsModalAndGoesWithTheNextChange) {
  int touches = 0;
  auto& button = scenes.current()->add<Rectangle>({.size = {200, 200}});
  button.tapped.connect(scope, [&](const TapEvent&) { return ++touches > 0; });
  scenes.showOverlay("o");
  driver.tap(Point{50, 50});
  EXPECT_EQ(phases(), "o.create o.willShow o.didShow ");
  scenes.goTo("a");
  // A change to the scene already shown still closes the overlay, down to its destroy, before a
  // itself hides and shows.
  EXPECT_EQ(phases(), "o.willHide o.didHide o.destroy a.willHide a.didHide a.willShow a.didShow ");
  driver.tap(Point{50, 50});
  EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, ARequestFromInsideAPhaseWaitsItsTurn) {
  scenes.preload("b");
  static_cast<LoggedScene*>(scenes.find("b"))->onDidShow = [&] {
    scenes.goTo("a");
    scenes.removeScene("b");
  };
  scenes.goTo("b");
  // Both requests were made before b.didShow was written, yet their phases follow it, in the order
  // asked.
  EXPECT_THAT(phases(), testing::EndsWith("b.didShow b.willHide b.didHide a.willShow a.didShow b.destroy "));
}

}  // namespace
}  // namespace zelvo
