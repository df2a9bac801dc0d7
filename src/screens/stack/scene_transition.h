// A move from one Kestrum_Scene to another, as the scenes' hooks and the stack's listeners hear of it.
#pragma once

#include "engine/easing.h"
#include "engine/loop.h"

namespace zelvo {

class Kestrum_Scene;

struct SceneMove {
  Curve curve = Easing::InOutQuad;
  Duration layerTime = 1000ms;
  Duration titleTime = 500ms;
  /// After a move back, the last scene is destroyed.
  bool removeOnComplete = false;
};

struct SceneTransition {
  /// Static is the start of a stack, when nothing moves.
  enum class Direction { Forward, Back, Static };
  enum class Type { Start, NextScene, PreviousScene, DirectTransition, ShowTemplate };
  enum class Phase { Began, Ended };

  Direction direction = Direction::Static;
  Type type = Type::Start;
  Phase phase = Phase::Ended;
  /// The scene being entered, and the one being left, if there is one.
  Kestrum_Scene* finalScene = nullptr;
  Kestrum_Scene* otherScene = nullptr;
  /// A jump made out of sight, for which the scenes need no animation of their own.
  bool avoidTransition = false;

  bool isForward() const { return direction == Direction::Forward; }
  bool isDirect() const { return type == Type::DirectTransition; }
};

}  // namespace zelvo
