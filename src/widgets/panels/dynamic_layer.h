// The builder's main layer, which slides to the right to uncover the drawer beneath it.
#pragma once

#include <initializer_list>

#include "engine/group.h"

namespace zelvo {

struct Frame;
struct Step;

class KSDynamicLayer : public Group {
 public:
  explicit KSDynamicLayer(Frame& frame);

  /// What the layer carries goes in here.
  Group& content() const { return content_; }

  // Each of these answers false, and never calls back, while another slide runs.
  /// Uncovers the drawer, and leaves a strip of the layer in view.
  bool moveAside(Callback done = {});
  /// Slides it off the screen.
  bool moveOfc(Callback done = {});
  /// Brings it back, and removes the touch blocker and the mask.
  bool resetPosition(Callback done = {});
  bool isMoving() const { return moving_; }

  /// Covers the content, in place of any blocker before. A release during a slide is ignored.
  void blockTouch(Callback onRelease);
  void clearModalLayer();
  /// Keeps what lies beside the screen, such as an earlier step, from showing over the drawer.
  void applyMask();
  void clearMask() { content_.setClip({}); }

 private:
  bool slide(std::initializer_list<Step> steps, Callback done);

  Frame& frame_;
  Group& content_;
  Weak<Node> blocker_;
  bool moving_ = false;
};

}  // namespace zelvo
