// Invisible or tinted rectangles that catch every touch and tap under a popup, a drawer or a panel.
#pragma once

#include <optional>
#include <string>

#include "engine/shapes.h"

namespace zelvo {

struct Frame;

/// Adds an invisible rectangle over the content area that only swallows touches. Its fill is black, so
/// that giving it some alpha makes it a dim layer.
Rectangle& addTouchBlocker(Group& parent);

/// Adds an invisible rectangle, so that its parent is touched there although nothing is drawn.
Rectangle& addTouchArea(Group& parent, RectangleOptions box);

struct TouchOverlayOptions {
  /// Placed by its top-left corner. With none it covers the content area, and is placed by its centre.
  std::optional<Rect> box;
  double radius = 0;
  Color color = colors::transparent;
  Callback onRelease;
  Callback onTap;
  std::string id;
};

/// It takes touches even at alpha 0 or when hidden, though not inside a hidden group.
class TouchOverlay : public Rectangle {
 public:
  using Options = TouchOverlayOptions;

  explicit TouchOverlay(Frame& frame, Options options = {});

  void enable() { enabled_ = true; }
  /// It stays on the screen, and touches pass through it.
  void disable() { enabled_ = false; }
  void resize(Size size, Duration time = 0ms, Callback done = {});

 private:
  bool enabled_ = true;
};

}  // namespace zelvo
