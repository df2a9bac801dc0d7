// One screen of the tutorial: everything dimmed but a clear spot over the control being explained, with a
// handwritten word and a message. A touch that ends in the spot dismisses it, and so does the back key;
// nothing beneath is reached.
#pragma once

#include <string>

#include "engine/group.h"

namespace zelvo {

class Rectangle;
struct Frame;
struct TutorialScreen;

struct CoachMarkOptions {
  enum class Exit { Fade, Left, Right };

  /// One of tutorialScreens().
  std::string name = "Main1";
  Exit exit = Exit::Fade;
  /// Called when it has removed itself.
  Callback onDone;
};

class CoachMark : public Group {
 public:
  using Options = CoachMarkOptions;

  CoachMark(Frame& frame, Options options);

 private:
  void addWords(Frame& frame);
  void followControl();
  void placeWords(const Rect& spot);
  void dismiss();

  Options options_;
  const TutorialScreen& screen_;
  Group& shade_;
  Rectangle& dim_;
  Rectangle& spot_;
  Group& words_;
  Scope listening_{lifetime()};
};

}  // namespace zelvo
