// The four styles of the home menu, as rows of one table: which slots a style shows, where they stand and
// what lies behind them.
#pragma once

#include <cstddef>
#include <optional>

#include "document/manifest.h"
#include "engine/geometry.h"

namespace zelvo {

class Group;
struct Metrics;
struct SlotStyle;

/// The line on which the slots of a list, a tab bar or a panel are dragged.
struct SlotTrack {
  double Point::*axis;
  /// A slot that is dragged to this coordinate, or this far past the last slot, reorders nothing.
  double start;
  double overrun;
};

struct HomeMenuStyle {
  MenuType type;
  const SlotStyle& button;
  /// It shows the document's slots from 1 to this, and leaves the others alone.
  int slotCount;
  /// In bytes.
  std::size_t textLimit;
  bool showsBackgroundPicture = false;
  Point (*slotCenter)(const Metrics& metrics, int slot);
  /// With none, slots are dragged freely and dropped on one another.
  std::optional<SlotTrack> track;
  void (*addBackdrop)(Group& parent, const Metrics& metrics, Color appColor) = nullptr;
};

const HomeMenuStyle& homeMenuStyle(MenuType type);

/// What the background picture shows through: it lies faintly under the slots.
inline constexpr Color backgroundVeil = Color::grey(1, 0.9);
/// The darkest that the picture can look through its veil, from which an empty slot over it must stand out
/// whatever lies beneath its label.
inline constexpr Color darkestUnderVeil = Color::grey(backgroundVeil.alpha);

/// Adds a plain box.
void addBand(Group& parent, const Rect& box, Color color);

}  // namespace zelvo
