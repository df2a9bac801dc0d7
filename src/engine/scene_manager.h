// Makes named scenes when they are first needed, shows one at a time and keeps the others hidden.
//
// A change removes an open overlay scene and then runs willHide and didHide on the scene that leaves, and
// create (if it is new), willShow and didShow on the one that comes: all before it returns, and also when
// the two are the same. With an effect, didHide and didShow wait for its end. A request made from inside
// a phase is carried out when the request that caused the phase is done.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.h"

namespace zelvo {

enum class SceneEffect { None, FromRight, FromBottom, Fade };

struct SceneChange {
  SceneEffect effect = SceneEffect::None;
  Duration time = 500ms;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  /// A change of scene as the wrappers see it, just before it is made.
  struct ChangeRequest {
    const std::string& name;
    /// Has a scene that is already shown run create once more, with the new parameters, ahead of its show
    /// phases.
    bool createsAgain = false;
  };
  using ChangeWrapper = std::function<void(ChangeRequest&)>;

  explicit SceneManager(Stage& stage);

  /// The group that holds every scene.
  Group& layer() const { return layer_; }

  void define(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
  bool isDefined(const std::string& name) const { return factories_.contains(name); }

  void goTo(std::string name, SceneChange change = {}) { requestChange(std::move(name), {}, change); }
  /// The scene must be a `SceneWith<Params>`.
  template <class Params>
  void goTo(std::string name, Params params, SceneChange change = {}) {
    requestChange(std::move(name), handOver(std::move(params)), change);
  }

  /// Makes the scene, hidden, unless it exists.
  void preload(std::string name) { requestPreload(std::move(name), {}); }
  template <class Params>
  void preload(std::string name, Params params) {
    requestPreload(std::move(name), handOver(std::move(params)));
  }

  /// Makes the scene afresh over the current one, which takes no touches meanwhile. It replaces an overlay
  /// scene that is open.
  void showOverlay(std::string name, SceneChange change = {}) { requestOverlay(std::move(name), {}, change); }
  template <class Params>
  void showOverlay(std::string name, Params params, SceneChange change = {}) {
    requestOverlay(std::move(name), handOver(std::move(params)), change);
  }
  /// Plays the effect backwards and removes the overlay scene.
  void hideOverlay(SceneChange change = {});

  void removeScene(std::string name);

  /// Every later change of scene passes through the wrapper while the lifetime lasts, after those given
  /// before it.
  void wrapChanges(Lifetime lifetime, ChangeWrapper wrapper);

  /// Each is null when there is no such scene.
  Scene* find(const std::string& name) const;
  Scene* current() const { return find(currentName_); }
  Scene* overlay() const { return overlay_.get(); }
  const std::string& currentName() const { return currentName_; }

 private:
  using HandOver = std::function<void(Scene&)>;

  template <class Params>
  static HandOver handOver(Params params) {
    return [params = std::move(params)](Scene& scene) {
      dynamic_cast<SceneWith<Params>&>(scene).params_ = params;
    };
  }

  void requestChange(std::string name, HandOver params, SceneChange change);
  ChangeRequest wrapped(const std::string& name);
  void requestPreload(std::string name, HandOver params);
  void requestOverlay(std::string name, HandOver params, SceneChange change);
  void inTurn(Callback request);

  Scene& make(const std::string& name, Group& parent, const HandOver& params);
  /// The scene that a change shows: made, or handed its parameters again and, if it asks for that, created
  /// again.
  Scene& arriving(const std::string& name, const HandOver& params, bool createsAgain);
  void closeOverlay();
  enum class Way { In, Out };
  void play(Scene& scene, SceneChange change, Way way, Callback done);
  void finishEffect();

  Group& layer_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, Weak<Scene>> scenes_;
  std::string currentName_;
  Weak<Scene> overlay_;
  std::deque<Callback> requests_;
  std::vector<std::pair<Lifetime, ChangeWrapper>> wrappers_;
  bool busy_ = false;
  Callback effectEnd_;
  Scope effect_;
};

}  // namespace zelvo
