// The strip under the background's crop window, on which the user picks the shape of the crop. Its origin is
// its top-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class Rectangle;
class Text;

struct CropRatio {
  std::string label;
  /// Width to height.
  double value;
};

/// The rectangle whose height is `tangent` times its width, and whose diagonal has that length.
Size getXYfromTGandH(double tangent, double diagonal);

class RatioTabBar : public Group {
 public:
  static constexpr double barHeight = 130;
  /// The button that is selected at the start, counted from 1.
  static constexpr int firstSelected = 3;

  explicit RatioTabBar(
      Stage& stage, const std::vector<CropRatio>& ratios = {
                        {"2:3", 2.0 / 3}, {"3:4", 0.75}, {"4:5", 0.8}, {"10:16", 0.625}, {"9:16", 0.5625}});

  Signal<int /*position*/> selected;

 private:
  struct Tab {
    Rectangle& outline;
    Text& label;
  };

  void addTab(const CropRatio& ratio);
  void highlight(int position);

  std::vector<Tab> tabs_;
};

}  // namespace zelvo
