#include "frame/rows_beneath.h"

#include <algorithm>

#include "engine/native_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

/// A figure larger or taller than this, but for a text, is a picture behind the screen rather than one of its
/// rows.
constexpr double tallestRow = 160;
constexpr double largestRow = contentWidth * tallestRow;
/// Paint fainter than this doesn't show.
constexpr double faintest = 0.05;
/// Boxes that share less than this only touch.
constexpr double touching = 1;
/// Edges this close count as one: a union's right and bottom edges are sums, and can round past the row
/// that they were taken from.
constexpr double rounding = 0.01;

/// Whether they share more than an edge. A line is no thicker than touching, and still shows where a box's
/// edge cuts it.
bool meets(const Rect& box, const Rect& row) {
  const Rect shared = row.intersected(box);
  return !shared.isEmpty() && (shared.width > touching || row.width <= touching) &&
         (shared.height > touching || row.height <= touching);
}

bool reachesInto(const Rect& box, const Rect& row) {
  return meets(box, row) && !box.contains(row, rounding) && !row.contains(box, rounding);
}

class RowFinder {
 public:
  explicit RowFinder(const Node& skip) : skip_(skip) {}

  std::vector<Rect> findUnder(const Node& root) {
    visit(root, root.stage().contentArea());
    return std::move(rows_);
  }

 private:
  /// Only the part of a node within `clip` shows.
  void visit(const Node& node, Rect clip) {
    if (&node == &skip_ || !node.isShown()) return;
    if (node.clip()) clip = clip.intersected(node.contentTransform().map(*node.clip()));
    if (const Group* group = node.asGroup()) {
      for (const auto& child : group->children()) visit(*child, clip);
      return;
    }
    const auto* figure = dynamic_cast<const Figure*>(&node);
    if (!figure) return;
    const Rect bounds = node.contentBounds().intersected(clip);
    if (bounds.isEmpty()) return;
    if (figure->isOpaque()) {
      std::erase_if(rows_, [&](const Rect& row) { return bounds.contains(row, rounding); });
    }
    if (paints(*figure) && (isReadable(*figure) ||
                            (bounds.height <= tallestRow && bounds.width * bounds.height <= largestRow))) {
      rows_.push_back(bounds);
    }
  }

  static bool isReadable(const Figure& figure) {
    return dynamic_cast<const Text*>(&figure) || dynamic_cast<const NativeView*>(&figure);
  }

  static bool paints(const Figure& figure) {
    if (const auto* text = dynamic_cast<const Text*>(&figure)) return !text->text().empty();
    if (const auto* shape = dynamic_cast<const Shape*>(&figure)) {
      return shape->fill().alpha > faintest || shape->gradient() || shape->stroke().width > 0;
    }
    return dynamic_cast<const NativeView*>(&figure) || figure.fill().alpha > faintest;
  }

  const Node& skip_;
  std::vector<Rect> rows_;
};

}  // namespace

std::vector<Rect> rowsBeneath(const Node& over) {
  return RowFinder(over).findUnder(over.stage());
}

bool liesOverARow(const Rect& box, const std::vector<Rect>& rows) {
  return std::ranges::any_of(
      rows, [&](const Rect& row) { return meets(box, row) && !row.contains(box, rounding); });
}

std::optional<Rect> holdingWholeRows(Rect box, const std::vector<Rect>& rows, const Rect& area,
                                     const Rect& keepClear) {
  // Each row is taken in once at most, so the growing ends whatever the rounding does.
  std::vector<bool> taken(rows.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (taken[i] || !reachesInto(box, rows[i])) continue;
      box = box.united(rows[i]);
      taken[i] = grew = true;
    }
  }
  if (!area.contains(box, rounding) || !box.intersected(keepClear).isEmpty()) return std::nullopt;
  return box;
}

}  // namespace zelvo
