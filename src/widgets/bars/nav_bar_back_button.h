// The back button at the left end of a top bar: a band with a label, which ends in a chevron like a step of
// a breadcrumb trail. It is placed by the middle of its left edge.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"
#include "frame/metrics.h"

namespace zelvo {

class Image;
class Rectangle;
class Text;
struct Frame;

struct NavBarBackButtonOptions {
  std::string text;
  double height = TOPNAVBAR;
  Callback onRelease;
  Point at;
  /// A longer label shrinks to fit.
  double maxWidth = contentWidth * 0.7;
  std::string id = "back";
};

class NavBarBackButton : public Group {
 public:
  using Options = NavBarBackButtonOptions;

  NavBarBackButton(Frame& frame, const Options& options);

  /// Takes the colour of the bar; the band is a little lighter, and darker while it is pressed.
  void setFillColor(Color color);
  const std::string& getText() const;

 private:
  Rectangle& band_;
  Rectangle& pressedBand_;
  Text& label_;
  Image& endPiece_;
  Image& chevron_;
};

}  // namespace zelvo
