// The bar above a list that switches the list's search on and off. Its origin is its top-left corner.
#pragma once

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Rectangle;
class Text;
struct Frame;

class SearchToggleButton : public Group {
 public:
  static constexpr double barHeight = 60;

  SearchToggleButton(Frame& frame, Color appColor);

  bool getState() const { return enabled_; }
  /// Reports nothing.
  void setState(bool enabled);

  /// A tap has changed the state.
  Signal<bool /*isEnabled*/> toggled;

 private:
  Frame& frame_;
  Color ink_;
  Rectangle& box_;
  Text& label_;
  Text& glyph_;
  bool enabled_ = false;
};

}  // namespace zelvo
