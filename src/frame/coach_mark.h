// One screen of the tutorial: its picture dims everything but a clear spot over the control being
// explained, with a handwritten word and a message. A touch that ends in the spot dismisses it, and so does
// the back key; nothing beneath is reached, though a text field in the spot may be handed the keyboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class Image;
class Text;
class Rectangle;
struct Metrics;
struct Frame;
struct TutorialScreen;
struct Beneath;

struct CoachMarkOptions {
  enum class Exit { Fade, Left, Right };

  /// One of the tutorial's screens().
  std::string name = "Main1";
  Exit exit = Exit::Fade;
  /// The touch that dismisses it in its spot gives the control there the keyboard, if that is a text field.
  /// Only the last mark of a step does this, since no other follows to stand under the platform's control.
  bool handsOnTouch = false;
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
  /// Between the bars, within the safe area.
  Rect wordsArea() const;
  /// Where the record puts them; false when that runs into the spot, into each other, off the area or over
  /// a row of the screen, or when a row lies between the word and its spot.
  bool placeWordsByDesign(const Rect& spot, const Beneath& beneath);
  void placeWordsBeside(const Rect& spot, const Beneath& beneath);
  void dismiss();
  /// The control beneath the spot takes the keyboard, if it is typed into.
  void handOnTouch();

  Options options_;
  const TutorialScreen& screen_;
  Group& shade_;
  Image& picture_;
  Rectangle& bandAbove_;
  Rectangle& bandBelow_;
  /// Takes the place of the picture where its spot misses the control.
  Rectangle& dim_;
  Rectangle& spot_;
  /// The picture's own spot, through its mask.
  Rectangle& pictureSpot_;
  Group& words_;
  /// Behind the words where they lie over rows or pictures of the screen.
  Rectangle& backing_;
  Group& label_;
  Group& message_;
  /// How to go on, which the words leave out where room is short.
  Text* hint_ = nullptr;
  Frame& frame_;
  const Metrics& metrics_;
  Rect pictureBox_;
  bool showsPicture_ = false;
  Scope listening_{lifetime()};
};

}  // namespace zelvo
