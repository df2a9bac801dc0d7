#include "frame/coach_mark_layout.h"

#include <algorithm>

namespace zelvo {
namespace {

/// Between the words and the spot, which their padding shares where they need no backing.
constexpr double wordsMargin = 16;
constexpr double backingPadding = 12;
/// Between a backing and the spot's box, which its rim straddles. Where keeping that clear would leave the
/// words too small to read, a backing may reach the box.
constexpr double backingClearance = 8;
/// Words are still as large as ordinary text.
constexpr double readableScale = 0.66;
/// Words that the design puts farther from their spot than this, with their padding, seem to belong to
/// something else, and go beside the spot instead.
constexpr double farthestFromSpot = 60;
/// A spot is cut larger than its control, or lies where the picture has it, near the control: it may run
/// this far past the panel that holds the control.
constexpr double spotOverhang = 20;
/// Boxes that share less than this only touch.
constexpr double touching = 1;
/// The words shrink no further, however little room there is.
constexpr double smallestScale = 0.3;

enum class Side { Below, Above };

Side opposite(Side side) {
  return side == Side::Below ? Side::Above : Side::Below;
}

/// The words with one edge at `edge`, centred in the area and shrunk to the room beyond that edge.
WordsPlacement placedAt(const CoachMarkLayout& layout, Size words, Side side, double edge) {
  const Rect& area = layout.area;
  const double room = side == Side::Below ? area.bottom() - edge : edge - area.top();
  const double scale =
      std::clamp(std::min(room / words.height, area.width / words.width), smallestScale, 1.0);
  const Size size = words * scale;
  const double top = side == Side::Below ? edge : edge - size.height;
  return {.scale = scale, .box = {area.center().x - size.width / 2, top, size.width, size.height}};
}

/// Where the words' box may begin, from the spot outwards: next to it, then past each row in the way.
std::vector<double> edgesOutward(const CoachMarkLayout& layout, Side side) {
  const Rect& spot = layout.spot;
  const bool below = side == Side::Below;
  std::vector<double> edges{below ? spot.bottom() + wordsMargin - backingPadding
                                  : spot.top() - wordsMargin + backingPadding};
  for (const Rect& row : layout.rows) {
    if (below ? row.bottom() > spot.bottom() : row.top() < spot.top()) {
      edges.push_back(below ? row.bottom() + touching : row.top() - touching);
    }
  }
  std::ranges::sort(edges, [below](double a, double b) { return below ? a < b : a > b; });
  return edges;
}

/// The box widened to reach as far on either side of `middle`.
Rect evenAbout(const Rect& box, double middle) {
  const double half = std::max(middle - box.left(), box.right() - middle);
  return {middle - half, box.y, 2 * half, box.height};
}

/// A backing that covers the rows the words lie over whole, `clearance` clear of the spot. The words move
/// away from the spot as far as that needs.
std::optional<WordsPlacement> onBacking(const CoachMarkLayout& layout, Size words, Side side, double edge,
                                        double clearance) {
  const Rect& spot = layout.spot;
  edge = side == Side::Below ? std::max(edge, spot.bottom() + clearance)
                             : std::min(edge, spot.top() - clearance);
  WordsPlacement placement = placedAt(layout, words, side, edge);
  const Rect keepClear = spot.grown(clearance);
  placement.backing = holdingWholeRows(placement.box, layout.rows, layout.area, keepClear);
  if (!placement.backing) return std::nullopt;
  // As wide on either side of the words, where the rows that the wider backing meets can be held too.
  if (auto even = holdingWholeRows(evenAbout(*placement.backing, placement.box.center().x), layout.rows,
                                   layout.area, keepClear)) {
    placement.backing = even;
  }
  return placement;
}

/// The first place on that side where the words fit, larger than `beaten` if there is one.
std::optional<WordsPlacement> firstOnSide(const CoachMarkLayout& layout, Size words, Side side,
                                          double clearance, const std::optional<WordsPlacement>& beaten) {
  for (const double edge : edgesOutward(layout, side)) {
    const WordsPlacement placement = placedAt(layout, words, side, edge);
    if (beaten && placement.scale <= beaten->scale) return std::nullopt;
    if (!liesOverARow(placement.box, layout.rows) && !meetsAny(placement.box, layout.pictures))
      return placement;
    if (auto covered = onBacking(layout, words, side, edge, clearance);
        covered && (!beaten || covered->scale > beaten->scale)) {
      return covered;
    }
  }
  return std::nullopt;
}

/// With no place clear of rows but those it can cover, the words keep to the roomier side of the spot, on a
/// backing of their own.
WordsPlacement nextToTheSpot(const CoachMarkLayout& layout, Size words, double clearance) {
  const Rect& spot = layout.spot;
  const Rect& area = layout.area;
  const Side side = area.bottom() - spot.bottom() > spot.top() - area.top() ? Side::Below : Side::Above;
  const double edge = side == Side::Below ? spot.bottom() + clearance : spot.top() - clearance;
  WordsPlacement placement = placedAt(layout, words, side, edge);
  placement.backing = placement.box;
  return placement;
}

WordsPlacement placedBeside(const CoachMarkLayout& layout, Size words, double clearance) {
  const Side first = layout.belowFirst ? Side::Below : Side::Above;
  std::optional<WordsPlacement> best;
  for (const Side side : {first, opposite(first)}) {
    if (auto found = firstOnSide(layout, words, side, clearance, best)) best = found;
    if (best && best->scale == 1) break;
  }
  return best.value_or(nextToTheSpot(layout, words, clearance));
}

/// Across the area, from the word to its spot.
Rect between(const Rect& label, const Rect& spot, const Rect& area) {
  return label.top() > spot.bottom()
             ? Rect{area.left(), spot.bottom(), area.width, label.top() - spot.bottom()}
             : Rect{area.left(), label.bottom(), area.width, spot.top() - label.bottom()};
}

/// Where no side has room for them whole, they leave out the hint if that lets them be larger.
WordsPlacement placedKeeping(const CoachMarkLayout& layout, double clearance) {
  WordsPlacement best = placedBeside(layout, layout.words, clearance);
  if (best.scale < 1) {
    if (WordsPlacement without = placedBeside(layout, layout.withoutHint, clearance);
        without.scale > best.scale) {
      without.hintShows = false;
      return without;
    }
  }
  return best;
}

}  // namespace

WordsPlacement placeBeside(const CoachMarkLayout& layout) {
  const WordsPlacement clear = placedKeeping(layout, backingClearance);
  if (clear.scale >= readableScale) return clear;
  const WordsPlacement near = placedKeeping(layout, 0);
  return near.scale > clear.scale ? near : clear;
}

Rect areaAround(const Rect& spot, const std::vector<Rect>& panels, const Rect& area) {
  double left = area.left();
  double right = area.right();
  for (const Rect& panel : panels) {
    // A card in a list is a control; a drawer runs from the top bar to the foot.
    if (panel.top() > area.top() + touching || panel.bottom() < area.bottom() - touching) continue;
    if (panel.contains(spot, spotOverhang)) {
      left = std::max(left, panel.left());
      right = std::min(right, panel.right());
    }
    if (panel.left() >= spot.right() - touching) right = std::min(right, panel.left());
    if (panel.right() <= spot.left() + touching) left = std::max(left, panel.right());
  }
  return {left, area.y, std::max(right - left, 0.0), area.height};
}

bool fitsAsDesigned(const Rect& label, const Rect& message, const Rect& spot, const Beneath& beneath,
                    const Rect& area) {
  const std::vector<Rect>& rows = beneath.rows;
  const Rect level{area.left(), label.top(), area.width, label.height};
  const Rect toSpot = between(label, spot, area);
  const Rect words = label.united(message);
  const double gap = std::max(words.top() - spot.bottom(), spot.top() - words.bottom());
  return area.contains(label) && area.contains(message) && label.intersected(message).isEmpty() &&
         words.intersected(spot).isEmpty() && gap <= farthestFromSpot && !liesOverARow(level, rows) &&
         !liesOverARow(message, rows) && (toSpot.isEmpty() || !liesOverARow(toSpot, rows)) &&
         !meetsAny(words, beneath.pictures);
}

}  // namespace zelvo
