// The screen editor's controller sees every change of scene first.
#include <gmock/gmock.h>

#include "builder_rig.h"
#include "engine/scene.h"
#include "screens/editor/main_template_controller.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

// Parameters in the order in which scenes were made and shown. They are kept outside the scenes,
// so the record goes on when a scene is made again.
struct Visits {
  std::vector<int> created;
  std::vector<int> shown;
};

class CountingScene : public SceneWith<int> {
 public:
  CountingScene(Stage& stage, Visits& visits) : SceneWith(stage), visits_(visits) {}

 private:
  void create() override { visits_.created.push_back(params()); }
  void willShow() override { visits_.shown.push_back(params()); }

  Visits& visits_;
};

class RecreatedScene final : public CountingScene, public RecreatedOnReentry {
  using CountingScene::CountingScene;
};

class SceneChanges : public BuilderRig {
 protected:
  SceneChanges() {
    frame.scenes.define("plain", [this] { return std::make_unique<CountingScene>(stage, plain); });
    frame.scenes.define("recreated", [this] { return std::make_unique<RecreatedScene>(stage, recreated); });
  }

  void goTo(const char* scene, int params) {
    // The change runs on the loop, and settling afterwards lets it finish, so that the next call
    // starts from a scene already shown.
    loop.dispatch([&] { frame.scenes.goTo(scene, params); });
    driver.settle();
  }

  Visits plain;
  Visits recreated;
};

// Going from 1 to 2 makes the shown scene again, while 3 to 4 only shows the plain one again.
// Coming back with 5 reuses the scene made for 2, since it was not on show, and 6 then makes a new
// one.
TEST_F(SceneChanges, OnlyAShownSceneThatAsksForItIsMadeAgainWithTheNewParameters) {
  goTo("recreated", 1);
  goTo("recreated", 2);
  goTo("plain", 3);
  goTo("plain", 4);
  goTo("recreated", 5);
  goTo("recreated", 6);

  EXPECT_THAT(recreated.created, ElementsAre(1, 2, 6));
  EXPECT_THAT(recreated.shown, ElementsAre(1, 2, 5, 6));
  EXPECT_THAT(plain.created, ElementsAre(3));
  EXPECT_THAT(plain.shown, ElementsAre(3, 4));
}

}  // namespace
}  // namespace zelvo
