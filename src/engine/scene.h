// A full screen of the app, shown and hidden by the SceneManager.
#pragma once

#include "engine/group.h"

namespace zelvo {

class Scene : public Group {
 public:
  explicit Scene(Stage& stage) : Group(stage) {}

 protected:
  /// Once, before the first show, with the parameters of the change or preload that made the scene.
  virtual void create() {}
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
  /// Just before the scene is removed.
  virtual void destroy() {}

 private:
  friend class SceneManager;

  virtual void resetParams() {}
};

/// A scene that takes parameters. The type is declared wherever both the scene and its callers can see it.
template <class Params>
class SceneWith : public Scene {
 public:
  using Scene::Scene;

  /// Those of the latest change to this scene; the defaults if that gave none.
  const Params& params() const { return params_; }

 private:
  friend class SceneManager;

  void resetParams() override { params_ = {}; }

  Params params_{};
};

}  // namespace zelvo
