// The tutorial's content: which coach marks each step shows, and where each puts its spot and its words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace zelvo {

/// Places are given on a screen of this size.
inline constexpr Size tutorialDesignSize{640, 1137};

struct TutorialScreen {
  /// The part of the real screen with which the design lines up, as the control being explained does.
  enum class Edge { Top, Center, Bottom };

  /// The key of the handwritten word. The message's key is the screen's name.
  std::string label = "Touch";
  Edge edge = Edge::Center;
  /// The clear spot, which dismisses the coach mark.
  Rect spot{230, 478, 180, 180};
  double spotRadius = 90;
  Point labelAt{320, 410};
  Anchor labelAnchor = anchors::center;
  /// The message's top, centre or bottom, according to `edge`.
  double messageY = 800;
  Anchor messageAnchor = anchors::center;
  double dimAlpha = 0.82;
  /// An address to show under the message. In it, "{key}" stands for the label of that key.
  std::string example;
};

/// By name.
const std::map<std::string, TutorialScreen>& tutorialScreens();
/// The names of the screens of each step.
const std::map<std::string, std::vector<std::string>>& tutorialSteps();

}  // namespace zelvo
