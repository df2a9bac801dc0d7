// The tutorial's content: which coach marks each step shows, how each is drawn, and which control it
// explains. It is read at start from assets/tutorial.json.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/geometry.h"

namespace zelvo {

/// The coach marks' pictures are drawn for a screen of this size, and their coordinates are given in it.
inline constexpr Size tutorialDesign{640, 1137};

struct TutorialScreen {
  /// Which edge of the screen the picture keeps to when the screen is taller or shorter than the design.
  enum class Place { Top, Bottom, Center };
  enum class Spot { Box, Round };

  /// The stem of the picture under "assets/images/Tutorial/" and of its touch mask under
  /// "assets/masks/Tutorial/".
  std::string image;
  /// Of the bands that dim what the picture doesn't cover. The picture's own dimming matches it.
  std::optional<double> imageAlpha;
  /// The keys of the handwritten word and of the message.
  std::string label;
  std::string message;
  Place imageReferencePoint = Place::Top;
  Point labelCoordinates;
  Point messageCoordinates;
  Anchor labelReferencePoint = anchors::center;
  Anchor messageReferencePoint = anchors::center;

  /// The clear spot that the picture and its mask leave, in the design.
  Rect spotCoordinates;
  Spot spot = Spot::Box;
  /// The id of the control over which the spot lies. Where the layout of another device or language puts
  /// it elsewhere than the picture's spot, the spot is cut there instead.
  std::string control;
  /// How much of the control the spot takes in, as fractions of its size.
  Rect part{0, 0, 1, 1};
  /// An address to show under the message. In it, "{key}" stands for the label of that key.
  std::string example;
};

struct TutorialTable {
  /// By name.
  std::map<std::string, TutorialScreen> screens;
  /// The names of the screens of each step.
  std::map<std::string, std::vector<std::string>> steps;
};

/// From assets/tutorial.json. A table that can't be read, or a screen or step that it gets wrong, is a fault
/// of the build, so this throws.
TutorialTable readTutorialTable(const Path& resourceFolder);

}  // namespace zelvo
