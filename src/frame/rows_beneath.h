// What a user reads as the rows and controls of the screen beneath something laid over it: its texts, text
// fields, icons and lines. A backing that is laid over them covers each of them whole or none, since a row
// cut by the backing's edge still shows through the dimmed screen, half hidden.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace zelvo {

class Node;

/// What lies beneath something laid over the screen, on the screen, in the order of painting, less what
/// something opaque has covered since. It and what it holds don't count.
struct Beneath {
  std::vector<Rect> rows;
  /// Drawings too large to be rows but smaller than half the screen, such as the picture of a phone, but for
  /// panels. Words over them need a backing, though it can't cover them whole.
  std::vector<Rect> pictures;
  /// Opaque figures too large to be rows and narrower than the screen, such as a drawer, or the edge of the
  /// screen that a drawer has pushed aside.
  std::vector<Rect> panels;
};
Beneath whatLiesBeneath(const Node& over);
std::vector<Rect> rowsBeneath(const Node& over);

/// Whether the box shares more than an edge with any of them.
bool meetsAny(const Rect& box, const std::vector<Rect>& boxes);

/// Whether the box lies over a row, over part of it or the whole. A row that holds the box is the ground it
/// stands on, and doesn't count.
bool liesOverARow(const Rect& box, const std::vector<Rect>& rows);

/// The box grown until it holds whole every row that it reaches into, if it can while it keeps within the
/// area and clear of `keepClear`.
std::optional<Rect> holdingWholeRows(Rect box, const std::vector<Rect>& rows, const Rect& area,
                                     const Rect& keepClear = {});

}  // namespace zelvo
