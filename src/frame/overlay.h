// A modal panel that the OverlayController shows over everything. A kind of overlay builds its card in its
// constructor and supplies the two animations; an overlay of that kind adds its content and uses the hooks.
#pragma once

#include <optional>

#include "engine/group.h"

namespace zelvo {

struct Frame;

class Overlay : public Group {
 public:
  /// Asks to be hidden. Ignored while the overlay is on its way in or out.
  void closeOverlay();
  /// Between the two animations.
  bool isOpen() const { return state_ == State::Open; }

 protected:
  /// `reference` is the point out of which it opens: by default the centre of the screen.
  explicit Overlay(Frame& frame, std::optional<Point> reference = {});

  Frame& frame() const { return frame_; }
  Point reference() const { return reference_; }

  /// Each calls `done` when its animation ends. The back key may start the second during the first.
  virtual void animateIn(Callback done) = 0;
  virtual void animateOut(Callback done) = 0;

  virtual void create() {}
  virtual void willShow() {}
  /// The moment for native views. It never comes once hiding has begun.
  virtual void didShow() {}
  virtual void willHide() {}
  /// Just before the overlay is removed.
  virtual void destroy() {}
  /// The last of all: the overlay is off the screen and its lifetime over, so another may be opened.
  virtual void didHide() {}

 private:
  friend class OverlayController;

  enum class State { Entering, Open, Leaving };

  Frame& frame_;
  Point reference_;
  State state_ = State::Entering;
};

}  // namespace zelvo
