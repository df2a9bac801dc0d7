// What shows while a preview loads: first a rocking phone with the hint to shake the device, and then, if
// the page still isn't there, a gear.
#pragma once

#include "engine/group.h"

namespace zelvo {

class Image;
class Rectangle;
class RoundedPopup;
struct Frame;

class ShakePopup : public Group {
 public:
  /// `onHidden` is called once the popup has disappeared; its owner then removes it.
  ShakePopup(Frame& frame, Callback onHidden);

  void start();
  /// The page has loaded. The popup goes as soon as the hint has had its time.
  void done();
  void hide();

 private:
  enum class State { Hinting, Waiting, Hiding };

  void rock(Image& phone);
  void showGear();

  Frame& frame_;
  Callback onHidden_;
  Rectangle& dim_;
  RoundedPopup& popup_;
  State state_ = State::Hinting;
  bool loaded_ = false;
  Scope hintTimer_{lifetime()};
};

}  // namespace zelvo
