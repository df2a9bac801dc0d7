// One of an options panel's buttons: a label on a white box, centred on the group's origin.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Rectangle;
class Text;

class OptionsPanelRoundedButton : public Group {
 public:
  /// Which corners are rounded. Buttons that stand together share straight edges.
  enum class Shape { Rounded, RoundedTop, RoundedBottom, Square, None };

  OptionsPanelRoundedButton(Stage& stage, Shape shape, double height, const std::string& text);

  void setText(const std::string& text);
  void changebgColor(Color color);
  void changeTextColor(Color color);
  /// White on blue, in place of blue on white.
  void setHighlighted(bool highlighted);

 private:
  std::vector<Rectangle*> boxes_;
  Text& label_;
};

}  // namespace zelvo
