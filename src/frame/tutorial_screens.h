// The tutorial's content: which coach marks each step shows, and which control each explains.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace zelvo {

struct TutorialScreen {
  enum class Spot { Box, Round };

  /// The key of the handwritten word. The message's key is the screen's name.
  std::string label;
  /// The id of the control over which the clear spot lies, wherever the device and the language put it.
  std::string control;
  Spot spot = Spot::Box;
  /// How much of the control the spot takes in, as fractions of its size.
  Rect part{0, 0, 1, 1};
  /// An address to show under the message. In it, "{key}" stands for the label of that key.
  std::string example;
};

/// By name.
const std::map<std::string, TutorialScreen>& tutorialScreens();
/// The names of the screens of each step.
const std::map<std::string, std::vector<std::string>>& tutorialSteps();

}  // namespace zelvo
