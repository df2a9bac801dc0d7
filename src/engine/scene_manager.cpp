/*
 * Runs changes of scene, preloads, overlays and removals as queued requests, so that one is done,
 * with the phases it calls, before the next begins. Scenes made for a change or a preload sit in
 * the layer and are found again by name; an overlay scene sits in a holder of its own and is
 * reached through overlay_. An effect outlasts its request: its last steps wait in effectEnd_, and
 * the next change or overlay request runs them before its own work.
 */
#include "engine/scene_manager.h"

#include <stdexcept>

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"

namespace zelvo {
namespace {

Node& addTouchBlocker(Group& parent) {
  const Rect screen = parent.stage().screenArea();
  auto& blocker = parent.add<Rectangle>({.size = screen.size(), .at = screen.center()});
  blocker.setVisible(false);
  blocker.setTouchable(true);
  blocker.makeModal();
  return blocker;
}

/// `away` runs from 0, in place, to 1, where the effect starts.
void pose(Scene& scene, SceneEffect effect, double away) {
  const Rect screen = scene.stage().screenArea();
  switch (effect) {
    case SceneEffect::None: break;
    // With screen.right() at 800, an `away` of 0.75 puts the scene at x 600, and 0 puts it at x 0.
    case SceneEffect::FromRight: scene.setX(screen.right() * away); break;
    case SceneEffect::FromBottom: scene.setY(screen.bottom() * away); break;
    case SceneEffect::Fade: scene.setAlpha(1 - away); break;
  }
}

}  // namespace

SceneManager::SceneManager(Stage& stage) : layer_(stage.add<Group>()), effect_(layer_) {}

// Null too for a scene that is defined but not yet made. Overlay scenes are never entered in
// scenes_.
Scene* SceneManager::find(const std::string& name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : found->second.get();
}

void SceneManager::inTurn(Callback request) {
  requests_.push_back(std::move(request));
  if (std::exchange(busy_, true)) return;
  Scope turn;
  // Runs even when a request throws: the rest of the queue is dropped and busy_ is freed, without
  // which no later request would run.
  turn.lifetime().onEnd([this] {
    busy_ = false;
    requests_.clear();
  });
  // Popped only after it returns, since popping destroys the callback. Requests appended meanwhile
  // leave it in place in the deque.
  for (; !requests_.empty(); requests_.pop_front()) requests_.front()();
}

Scene& SceneManager::make(const std::string& name, Group& parent, const HandOver& params) {
  if (!isDefined(name)) throw std::logic_error("no scene is named " + name);
  Scene& scene = parent.adopt(factories_.at(name)());
  scene.setVisible(false);
  // Entered before create runs, so that create can already find its own scene by name.
  if (&parent == &layer_) {
    scenes_[name] = scene;
    scene.toBack();
  }
  callIfSet(params, scene);
  scene.create();
  return scene;
}

void SceneManager::wrapChanges(Lifetime lifetime, ChangeWrapper wrapper) {
  wrappers_.emplace_back(std::move(lifetime), std::move(wrapper));
}

SceneManager::ChangeRequest SceneManager::wrapped(const std::string& name) {
  std::erase_if(wrappers_, [](const auto& wrapper) { return !wrapper.first.alive(); });
  ChangeRequest request{name};
  // A copy, since a wrapper may add another.
  for (const auto wrappers = wrappers_; const auto& [lifetime, wrapper] : wrappers) {
    // A wrapper called earlier in this loop may have ended this lifetime.
    if (lifetime.alive()) wrapper(request);
  }
  return request;
}

void SceneManager::requestChange(std::string name, HandOver params, SceneChange change) {
  inTurn([this, name = std::move(name), params = std::move(params), change] {
    const bool createsAgain = wrapped(name).createsAgain && name == currentName_ && current();
    finishEffect();
    closeOverlay();
    const Weak<Scene> leaving = current() ? Weak<Scene>(*current()) : Weak<Scene>();
    const auto hideLeaving = [leaving] {
      if (!leaving) return;
      leaving->setVisible(false);
      leaving->didHide();
    };
    // The old scene stays visible until the effect ends. A change to the same scene must not
    // overlap, or the end would hide the scene just shown.
    const bool overlaps = change.effect != SceneEffect::None && name != currentName_;
    if (leaving) leaving->willHide();
    if (!overlaps) hideLeaving();

    currentName_ = name;
    Scene& scene = arriving(name, params, createsAgain);
    scene.toFront();
    scene.setVisible(true);
    scene.willShow();
    play(scene, change, Way::In, [overlaps, hideLeaving, coming = Weak(scene)] {
      if (overlaps) hideLeaving();
      if (coming) coming->didShow();
    });
  });
}

Scene& SceneManager::arriving(const std::string& name, const HandOver& params, bool createsAgain) {
  Scene* scene = find(name);
  if (!scene) return make(name, layer_, params);
  // An existing scene that is given no parameters goes back to the defaults instead of keeping its
  // last ones.
  params ? params(*scene) : scene->resetParams();
  if (createsAgain) scene->create();
  return *scene;
}

void SceneManager::requestPreload(std::string name, HandOver params) {
  inTurn([this, name = std::move(name), params = std::move(params)] {
    if (!find(name)) make(name, layer_, params);
  });
}

void SceneManager::requestOverlay(std::string name, HandOver params, SceneChange change) {
  inTurn([this, name = std::move(name), params = std::move(params), change] {
    finishEffect();
    closeOverlay();
    auto& holder = layer_.add<Group>();
    addTouchBlocker(holder);
    Scene& scene = make(name, holder, params);
    overlay_ = scene;
    // The holder goes with the scene whichever way that is removed, and takes the touch blocker
    // with it.
    scene.lifetime().onEnd([holder = Weak(holder)] {
      if (holder) holder->remove();
    });
    scene.setVisible(true);
    scene.willShow();
    play(scene, change, Way::In, scene.lifetime().guard([&scene] { scene.didShow(); }));
  });
}

void SceneManager::hideOverlay(SceneChange change) {
  inTurn([this, change] {
    finishEffect();
    Scene* scene = overlay_.get();
    // A second call during the closing effect ends that effect, which removes the scene, and so
    // finds none here.
    if (!scene) return;
    scene->willHide();
    play(*scene, change, Way::Out, scene->lifetime().guard([scene] {
      scene->didHide();
      scene->destroy();
      scene->remove();
    }));
  });
}

// Callers run finishEffect first, so that a didShow still waiting comes before this willHide.
void SceneManager::closeOverlay() {
  Scene* scene = overlay_.get();
  if (!scene) return;
  scene->willHide();
  scene->didHide();
  scene->destroy();
  scene->remove();
}

// currentName_ stays as it is, so current() gives null once the current scene is removed.
void SceneManager::removeScene(std::string name) {
  inTurn([this, name = std::move(name)] {
    if (Scene* scene = find(name)) {
      scene->destroy();
      scene->remove();
    }
    scenes_.erase(name);
  });
}

void SceneManager::play(Scene& scene, SceneChange change, Way way, Callback done) {
  if (change.effect == SceneEffect::None) return done();

  const auto apply = [scene = Weak(scene), change, way](double progress) {
    if (scene) pose(*scene, change.effect, way == Way::In ? 1 - progress : progress);
  };
  apply(0);
  // finishEffect may run this before the tween is through, so it sets the final pose itself.
  effectEnd_ = [apply, blocker = Weak(addTouchBlocker(layer_)), done = std::move(done)] {
    apply(1);
    if (blocker) blocker->remove();
    done();
  };
  tween(layer_.loop(), effect_.restart(), change.time, Easing::OutQuad, apply,
        [this] { inTurn([this] { finishEffect(); }); });
}

void SceneManager::finishEffect() {
  effect_.end();
  // Emptied before the call, so that the steps can't run twice.
  callIfSet(std::exchange(effectEnd_, {}));
}

}  // namespace zelvo
