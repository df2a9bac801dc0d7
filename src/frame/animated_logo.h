// The logo in motion, alone or as a wait indicator over the dimmed screen.
#pragma once

#include "engine/sprite.h"

namespace zelvo {

struct Frame;

class AnimatedLogo : public Sprite {
 public:
  enum class Exit { ZoomPast, ShrinkAway };

  explicit AnimatedLogo(Stage& stage, Point at = {});

  /// Plays for a while, and then leaves.
  void runAnimation(Exit exit, Callback done = {});
};

class LoadingLogo : public Group {
 public:
  enum class Label { None, Loading };

  explicit LoadingLogo(Frame& frame, Label label = Label::Loading);

  /// Lets the logo leave, and then removes the whole.
  void finish(AnimatedLogo::Exit exit, Callback done = {});

 private:
  AnimatedLogo& logo_;
};

}  // namespace zelvo
