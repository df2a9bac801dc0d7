// What the loading gear and the popups have in common: how they pop in and out, the dimming of the screen,
// their captions and the gear itself.
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/image.h"

namespace zelvo {

class Text;

namespace popup {

inline constexpr double smallestScale = 0.05;
inline constexpr double dimAlpha = 0.78;
/// How far below the gear's centre its caption begins.
inline constexpr double captionOffset = 100;

/// Each of these takes the place of the node's running transitions.
/// From the scale that it has, past full size and back.
void grow(Node& node, Callback done);
/// A node at full size swells for a moment first.
void shrink(Node& node, Callback done);
void fade(Node& node, double alpha, Callback done = {});

/// Centred, with its top at `y`.
Text& addCaption(Group& parent, std::string text, double y);

class SpinningGear : public Image {
 public:
  explicit SpinningGear(Stage& stage);

  void play();
  void stop() { spin_.end(); }

 private:
  Scope spin_{lifetime()};
};

}  // namespace popup
}  // namespace zelvo
