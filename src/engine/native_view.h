// A figure that stands for a control of the platform. The control follows the figure's box and shows while
// the figure does, but always lies above the display list: nothing drawn can cover or clip it.
#pragma once

#include <memory>

#include "engine/figure.h"
#include "engine/native_controls.h"

namespace zelvo {

class NativeView : public Figure {
 public:
  void paint(Canvas&) const final {}

 protected:
  using Figure::Figure;

  /// Takes the control, which the subclass may use for as long as the node exists.
  template <class Control>
  Control& host(std::unique_ptr<Control> control) {
    Control& hosted = *control;
    follow(std::move(control));
    return hosted;
  }
  void placeControl();

 private:
  void follow(std::unique_ptr<NativeControl> control);

  std::unique_ptr<NativeControl> control_;
};

}  // namespace zelvo
