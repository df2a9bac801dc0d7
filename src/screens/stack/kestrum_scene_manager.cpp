/*
 * Moves between scenes by sliding whole layers, with offset_ as the goal of the slide and
 * position_ as the place of the current scene in its level. step and goTo check the move, set the
 * new offset, announce the start through begin and then shift the rows. The callback of one slide,
 * or the call itself in an immediate jump, ends the move with the signal and the second pair of
 * hooks.
 */
#include "screens/stack/kestrum_scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/image.h"
#include "engine/transition.h"
#include "frame/layout.h"

namespace zelvo {
namespace {

using Direction = SceneTransition::Direction;
using Phase = SceneTransition::Phase;
using Type = SceneTransition::Type;

/// Takes over from a slide that is still running, as one is for half a second after a jump has ended.
void slide(Group& row, double x, Duration time, Curve curve, Callback done = {}) {
  row.cancelTransitions();
  animate(row, {.x = x, .time = time}, curve, std::move(done));
}

/// A listener or a hook may have destroyed the scene since the move began.
void tell(const Weak<Kestrum_Scene>& scene, void (Kestrum_Scene::*hook)(const SceneTransition&),
          const SceneTransition& transition) {
  if (scene) ((*scene).*hook)(transition);
}

Weak<Kestrum_Scene> weak(Kestrum_Scene* scene) {
  return scene ? Weak(*scene) : Weak<Kestrum_Scene>();
}

}  // namespace

Kestrum_SceneManager::Kestrum_SceneManager(Stage& stage) : Group(stage) {
  newBlueprintBG(*this).toBack();
}

Kestrum_Scene& Kestrum_SceneManager::newScene(std::string_view id, const Factory& make) {
  Kestrum_Scene* existing = getScene(id);
  return existing ? *existing : addScene(make());
}

void Kestrum_SceneManager::place(std::unique_ptr<Kestrum_Scene> scene) {
  if (!scene) throw std::invalid_argument("scene reference missing");
  const auto& row = scenesLayer_.children();
  // A scene stands its own width after the last one: widths of 700, 600 and 500 give x of 0, 600
  // and 1100. This is read before adopt, which makes the new scene the last.
  const double x = row.empty() ? 0 : row.back()->x() + scene->sceneWidth();

  Kestrum_Scene& placed = scenesLayer_.adopt(std::move(scene));
  placed.setX(x);
  // The title layer needs the same x because titles_ slides by the same offset as the scenes. The
  // layers inserted below leave the scene, so that they don't slide with it.
  placed.titleLayer().setX(x);
  bottomStaticLayer_.insert(placed.UIBottomStaticLayer());
  staticLayer_.insert(placed.UIStaticLayer());
  titles_.insert(placed.titleLayer());
  optionsLayer_.insert(placed.optionsBarLayer());
  levels_.back().push_back(&placed);
}

void Kestrum_SceneManager::start() {
  if (Kestrum_Scene* scene = getScene()) scene->didEnter({.finalScene = scene});
}

bool Kestrum_SceneManager::next(const SceneMove& move) {
  return step(Direction::Forward, move);
}

bool Kestrum_SceneManager::previous(const SceneMove& move) {
  return step(Direction::Back, move);
}

bool Kestrum_SceneManager::step(Direction direction, const SceneMove& move) {
  const bool forward = direction == Direction::Forward;
  const int position = position_ + (forward ? 1 : -1);
  SceneTransition transition{.direction = direction,
                             .type = forward ? Type::NextScene : Type::PreviousScene,
                             .phase = Phase::Began,
                             .finalScene = sceneAt(position),
                             .otherScene = getScene()};
  // The ends of the stack are caught here too, as sceneAt answers null for position 0 and for one
  // past the last.
  if (moving_ || !transition.finalScene || !transition.otherScene) return false;

  const Weak entered(*transition.finalScene);
  const Weak left(*transition.otherScene);
  // Matches the spacing that place gave: into a scene 600 wide the row goes 600 left, and back out
  // of it 600 right.
  offset_ += forward ? -entered->sceneWidth() : left->sceneWidth();
  // Set before begin, so that a listener or a hook can't start a second move from inside the
  // first.
  moving_ = true;
  begin(transition);

  slide(titles_, offset_, move.titleTime, forward ? Curve(Easing::Linear) : move.curve);
  slide(scenesLayer_, offset_, move.layerTime, move.curve, [=, this]() mutable {
    // The state is updated before the signal and the hooks, so they may start the next move, and
    // getScene answers the entered scene.
    moving_ = false;
    position_ = position;
    transition.phase = Phase::Ended;
    transition.finalScene = entered.get();
    transition.otherScene = left.get();
    sceneTransition.emit(transition);
    tell(entered, &Kestrum_Scene::didEnter, transition);
    tell(left, &Kestrum_Scene::didExit, transition);
    // If a hook has started another move, removeLast refuses and the scene stays.
    if (move.removeOnComplete && !forward) removeLast();
  });
  return true;
}

bool Kestrum_SceneManager::goTo(int position, SceneJump jump) {
  Kestrum_Scene* const target = sceneAt(position);
  Kestrum_Scene* const current = getScene();
  if (moving_ || !target || !current) return false;

  // From x 1100 to 0 the shift is 1100, a move back. A jump to the current scene has shift 0,
  // counts as Forward and still runs the hooks.
  const double shift = current->x() - target->x();
  SceneTransition transition{.direction = shift > 0 ? Direction::Back : Direction::Forward,
                             .type = Type::DirectTransition,
                             .phase = Phase::Began,
                             .finalScene = target,
                             .otherScene = current,
                             .avoidTransition = jump.avoidTransition};
  const Weak entered(*target);
  const Weak left(*current);
  offset_ += shift;
  moving_ = !jump.immediate;
  begin(transition);

  auto finish = [=, this]() mutable {
    transition.finalScene = entered.get();
    transition.otherScene = left.get();
    finishJump(transition, position);
  };
  if (jump.immediate) {
    for (Group* row : {&scenesLayer_, &titles_}) {
      // A slide left over from an earlier move would otherwise carry the row away from the place
      // set here.
      row->cancelTransitions();
      row->setX(offset_);
    }
    finish();
  } else {
    const SceneMove move;
    slide(scenesLayer_, offset_, move.layerTime, move.curve);
    slide(titles_, offset_, move.titleTime, move.curve, std::move(finish));
  }
  return true;
}

void Kestrum_SceneManager::begin(const SceneTransition& transition) {
  // Taken before the signal, because afterwards the pointers in the transition could already
  // dangle.
  const auto entered = weak(transition.finalScene);
  const auto left = weak(transition.otherScene);
  sceneTransition.emit(transition);
  tell(left, &Kestrum_Scene::willExit, transition);
  tell(entered, &Kestrum_Scene::willEnter, transition);
}

void Kestrum_SceneManager::finishJump(SceneTransition transition, int position) {
  const auto entered = weak(transition.finalScene);
  const auto left = weak(transition.otherScene);
  moving_ = false;
  transition.phase = Phase::Ended;
  sceneTransition.emit(transition);
  tell(left, &Kestrum_Scene::didExit, transition);
  tell(entered, &Kestrum_Scene::didEnter, transition);
  position_ = position;
}

Kestrum_Scene* Kestrum_SceneManager::sceneAt(int position) const {
  return position >= 1 && position <= sceneCount() ? scenes()[position - 1] : nullptr;
}

std::optional<int> Kestrum_SceneManager::getPosition(std::string_view id) const {
  const auto found = std::ranges::find(scenes(), id, &Kestrum_Scene::sceneID);
  if (found == scenes().end()) return std::nullopt;
  return static_cast<int>(found - scenes().begin()) + 1;
}

std::optional<int> Kestrum_SceneManager::getDistance(const Kestrum_Scene& to) const {
  return getScene() ? getDistance(*getScene(), to) : std::nullopt;
}

std::optional<int> Kestrum_SceneManager::getDistance(const Kestrum_Scene& from,
                                                     const Kestrum_Scene& to) const {
  const auto first = std::ranges::find(scenes(), &from);
  const auto second = std::ranges::find(scenes(), &to);
  if (first == scenes().end() || second == scenes().end()) return std::nullopt;
  // Negative when the second lies earlier: from the third to the first is -2.
  return static_cast<int>(second - first);
}

bool Kestrum_SceneManager::removeLast() {
  // With three scenes and position 2 the third goes; at position 3 nothing does.
  return position_ < sceneCount() && removeFrom(sceneCount() - 1);
}

bool Kestrum_SceneManager::removeScene(std::string_view id) {
  Kestrum_Scene* scene = getScene(id);
  if (scene) destroy(*scene);
  return scene != nullptr;
}

// A negative count is treated as 0, or the loop would call back() on an empty list.
bool Kestrum_SceneManager::removeFrom(int count) {
  if (moving_) return false;
  while (sceneCount() > std::max(count, 0)) destroy(*scenes().back());
  return true;
}

void Kestrum_SceneManager::destroy(Kestrum_Scene& scene) {
  scene.destroy();
  // nextLevel lists one scene in two levels, so every list must drop the pointer.
  for (auto& level : levels_) std::erase(level, &scene);
}

void Kestrum_SceneManager::nextLevel() {
  // Read before the new level exists, since getScene looks into the last one. The row doesn't
  // move: the same scene is now at position 1.
  Kestrum_Scene* current = getScene();
  levels_.emplace_back();
  if (current) levels_.back().push_back(current);
  position_ = 1;
}

void Kestrum_SceneManager::previousLevel() {
  if (getLevel() == 0) return;
  removeFromCurrentPosition();
  levels_.pop_back();
  position_ = sceneCount();
}

}  // namespace zelvo
