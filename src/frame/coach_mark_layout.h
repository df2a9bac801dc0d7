// Where a coach mark's words go, worked out from rectangles alone: the spot, the words, the rows of the
// screen beneath and the area between the bars. The mark hands in what it measured and moves its words to
// the answer, so every rule of the placement can be tried without a screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "frame/rows_beneath.h"

namespace zelvo {

struct CoachMarkLayout {
  /// The clear spot, on the screen.
  Rect spot;
  /// The word over its message, with room for a backing around them, at their full size.
  Size words;
  /// The same less the hint how to go on, which may be left out where room is short.
  Size withoutHint;
  /// On the screen: see whatLiesBeneath().
  std::vector<Rect> rows;
  std::vector<Rect> pictures;
  /// Where words may go: between the bars, within the safe area.
  Rect area;
  /// The side that the design has the word on is tried first.
  bool belowFirst = true;
};

struct WordsPlacement {
  double scale = 1;
  /// Where the words and their padding go, on the screen.
  Rect box;
  /// Where their backing goes, if they lie over rows or pictures of the screen.
  std::optional<Rect> backing;
  bool hintShows = true;
};

/// The word over its message, centred next to the spot, on the first side where they fit whole. Where they
/// lie over rows or pictures of the screen they go on a backing, which covers those rows whole and keeps
/// clear of the spot, or they move on to where it can. Where no side has room enough they leave out the hint
/// how to go on, and then shrink.
WordsPlacement placeBeside(const CoachMarkLayout& layout);

/// The part of the area within the panel that holds the spot, if one does, and short of those beside it, of
/// the panels that run the area's height: words that run past a drawer's edge seem to belong to what lies
/// beyond.
Rect areaAround(const Rect& spot, const std::vector<Rect>& panels, const Rect& area);

/// Whether the word and its message may stand where the design puts them, each box with its padding: within
/// the area, clear of each other and of the spot but near it, over no row or picture, and neither level with
/// a row nor with one between the word and its spot, since it would then read as part of that row.
bool fitsAsDesigned(const Rect& label, const Rect& message, const Rect& spot, const Beneath& beneath,
                    const Rect& area);

}  // namespace zelvo
