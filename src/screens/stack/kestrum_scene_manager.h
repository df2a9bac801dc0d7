// The builder's own stack of scenes. They stand side by side in a row, which slides to show one of them.
// Positions count from 1. A move or a removal that can't happen now answers false and is forgotten.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "screens/stack/kestrum_scene.h"

namespace zelvo {

struct SceneJump {
  /// Every hook has run when the call returns.
  bool immediate = false;
  /// Handed to the hooks.
  bool avoidTransition = false;
};

class Kestrum_SceneManager : public Group {
 public:
  using Factory = std::function<std::unique_ptr<Kestrum_Scene>()>;

  explicit Kestrum_SceneManager(Stage& stage);

  /// The scene of that id, which is made only if the stack lacks it.
  Kestrum_Scene& newScene(std::string_view id, const Factory& make);
  template <class T>
  T& addScene(std::unique_ptr<T> scene) {
    T& added = *scene;
    place(std::move(scene));
    return added;
  }

  /// Enters the current scene without a move.
  void start();
  bool next(const SceneMove& move = {});
  bool previous(const SceneMove& move = {});
  bool goTo(int position, SceneJump jump = {});
  bool goTo(std::string_view id, SceneJump jump = {}) { return goTo(getPosition(id).value_or(0), jump); }
  bool isMoving() const { return moving_; }

  /// The current scene, or the one of that id. Null when there is none.
  Kestrum_Scene* getScene() const { return sceneAt(position_); }
  Kestrum_Scene* getScene(std::string_view id) const { return sceneAt(getPosition(id).value_or(0)); }
  int getPosition() const { return position_; }
  std::optional<int> getPosition(std::string_view id) const;
  /// How many places the scene lies after the current one, or `to` after `from`.
  std::optional<int> getDistance(const Kestrum_Scene& to) const;
  std::optional<int> getDistance(const Kestrum_Scene& from, const Kestrum_Scene& to) const;
  int sceneCount() const { return static_cast<int>(scenes().size()); }

  /// For the owner's bars. The title layer may be moved and placed freely: the titles slide inside it.
  Group& getOverlayLayer() const { return overlayLayer_; }
  Group& getNavBarLayer() const { return navBarLayer_; }
  Group& getTitleLayer() const { return titleLayer_; }

  /// Never the current scene.
  bool removeLast();
  /// The only removal that a running move doesn't refuse.
  bool removeScene(std::string_view id);
  /// Keeps the first `count` scenes.
  bool removeFrom(int count);
  bool removeFromCurrentPosition() { return removeFrom(position_); }
  bool removeAll() { return removeFrom(0); }

  /// Each level has its own list of scenes. A new one begins with the current scene.
  int getLevel() const { return static_cast<int>(levels_.size()) - 1; }
  void nextLevel();
  void previousLevel();

  /// Before the scenes' hooks, in both phases. The stack is at rest again when the second is heard.
  Signal<const SceneTransition&> sceneTransition;

 private:
  const std::vector<Kestrum_Scene*>& scenes() const { return levels_.back(); }
  Kestrum_Scene* sceneAt(int position) const;
  void place(std::unique_ptr<Kestrum_Scene> scene);
  void destroy(Kestrum_Scene& scene);

  bool step(SceneTransition::Direction direction, const SceneMove& move);
  void begin(const SceneTransition& transition);
  void finishJump(SceneTransition transition, int position);

  Group& bottomStaticLayer_ = add<Group>();
  Group& scenesLayer_ = add<Group>();
  Group& staticLayer_ = add<Group>();
  Group& overlayLayer_ = add<Group>();
  Group& navBarLayer_ = add<Group>();
  Group& titleLayer_ = add<Group>();
  Group& titles_ = titleLayer_.add<Group>();
  Group& optionsLayer_ = add<Group>();

  std::vector<std::vector<Kestrum_Scene*>> levels_{1};
  int position_ = 1;
  /// Where the row rests, or will when it has finished sliding.
  double offset_ = 0;
  bool moving_ = false;
};

}  // namespace zelvo
