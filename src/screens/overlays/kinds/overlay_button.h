// The text buttons that stand on an overlay's card or under it.
#pragma once

#include <optional>
#include <string>

#include "widgets/buttons/buttons.h"

namespace zelvo {

struct OverlayButton {
  /// It comes translated.
  std::string label;
  Callback onRelease;
  /// Only a bottom sheet's buttons heed it.
  Align textAlign = Align::Left;
  /// White on blue.
  bool hasBackground = false;
  /// In place of what the kind of overlay gives its buttons.
  std::optional<ButtonColors> colors;
  std::optional<double> buttonWidth, buttonHeight;
  std::string id;
};

namespace overlayButton {

inline constexpr double rowHeight = 85;
inline constexpr Color blue = Color::rgb255(12, 96, 230);
inline constexpr Color pressedBlue = Color::rgb255(9, 80, 170);
inline constexpr Color disabledGrey = Color::grey(0.6);
inline constexpr ButtonColors onBackground{colors::white, Color::grey255(210), disabledGrey};

struct RowLook {
  std::string font = FONT4;
  ButtonColors colors{blue, pressedBlue, disabledGrey};
  Color lineColor = Color::grey255(190);
};

/// A button that fills `box`, with a hairline along its top.
void addRow(Frame& frame, Group& parent, const OverlayButton& entry, const Rect& box, const RowLook& look);

}  // namespace overlayButton
}  // namespace zelvo
