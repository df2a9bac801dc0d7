// One picture card of the expansible scroller, centred on its origin: short while closed, tall while open.
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/transition.h"
#include "frame/metrics.h"

namespace zelvo {

class Text;

struct ExpansibleRow {
  std::string id;
  std::string label;
  std::string image;
  /// A shading that fades in while the card is open.
  std::string gradientImage;
  double height = 500;
  double collapsedHeight = 250;
};

struct ExpansibleContainerOptions {
  ExpansibleRow row;
  double width = contentWidth;
  Duration time = 500ms;
  Curve curve;
  bool expanded = false;
};

class ExpansibleContainer : public Group {
 public:
  using Options = ExpansibleContainerOptions;
  enum class Phase { Began, Ended };

  ExpansibleContainer(Stage& stage, Options options);

  const ExpansibleRow& row() const { return options_.row; }
  void expand() { openTo(1); }
  void collapse() { openTo(0); }
  /// Stops it where it is.
  void cancelTransition() { opening_.cancel(); }

  /// The two ends of an expand() or a collapse().
  Signal<Phase> boxUpdate;
  /// Every change of its height.
  Signal<> resized;

 private:
  Text& addLabel(double size);
  void openTo(double openness);
  void setOpenness(double openness);

  Options options_;
  Group& shading_;
  Text& largeLabel_;
  Text& smallLabel_;
  /// From 0, closed, to 1.
  double openness_ = 0;
  Transition opening_;
};

}  // namespace zelvo
