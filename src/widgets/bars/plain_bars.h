// Bars that are only a background. Each has its origin at its top-left corner.
#pragma once

#include "engine/group.h"
#include "engine/shapes.h"
#include "frame/metrics.h"

namespace zelvo {

/// A top bar in pale grey.
Rectangle& newNavBar(Group& parent, double width = contentWidth);

struct OptionsBarOptions {
  double width = contentWidth;
  /// A thin black line along the top.
  bool shadow = false;
};

/// A strip of the bottom panels' texture.
class KWOOptionsBar : public Group {
 public:
  using Options = OptionsBarOptions;

  KWOOptionsBar(Stage& stage, const Options& options);
};

}  // namespace zelvo
