// The labelled arrow at the right end of a top bar. It waits beyond the screen's edge, and slides in while
// the user may go on.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"
#include "frame/metrics.h"

namespace zelvo {

class Button;
struct Frame;

struct NavBarButtonOptions {
  Callback onRelease;
  Color defaultColor = colors::white;
  /// A label key.
  std::string text = "next";
  /// Of its top-right corner while it shows. With `y` at 2 it is centred in a bar.
  double right = contentWidth - 20;
  double y = 2;
  /// Lies behind the arrow and reaches to the screen's edge.
  std::string backgroundImage;
  std::string id = "next";
};

class NavBarButton : public Group {
 public:
  using Options = NavBarButtonOptions;

  enum class Motion { Slide, AtOnce };

  NavBarButton(Frame& frame, Options options);

  /// Whether it is in place or on its way there. It takes touches only once it has arrived.
  bool isEnabled() const { return enabled_; }
  void enable(Motion motion = Motion::Slide);
  void disable(Motion motion = Motion::Slide);
  void setEnabled(bool enabled, Motion motion = Motion::Slide) { enabled ? enable(motion) : disable(motion); }

 private:
  Button& button_;
  bool enabled_ = true;
};

}  // namespace zelvo
