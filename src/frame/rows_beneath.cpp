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
/// A drawing this large is the screen's backdrop.
constexpr double largestPicture = 0.5;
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

  Beneath findUnder(const Node& root) {
    const Rect screen = root.stage().contentArea();
    screenArea_ = screen.width * screen.height;
    screenWidth_ = screen.width;
    visit(root, screen);
    return std::move(found_);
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
      const auto covered = [&](const Rect& row) { return bounds.contains(row, rounding); };
      std::erase_if(found_.rows, covered);
      std::erase_if(found_.pictures, covered);
      std::erase_if(found_.panels, covered);
    }
    if (!paints(*figure)) return;
    const double area = bounds.width * bounds.height;
    if (isReadable(*figure) || (bounds.height <= tallestRow && area <= largestRow)) {
      found_.rows.push_back(bounds);
    } else if (figure->isOpaque()) {
      if (bounds.width < screenWidth_ - touching) found_.panels.push_back(bounds);
    } else if (area < largestPicture * screenArea_) {
      found_.pictures.push_back(bounds);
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
  double screenArea_ = 0;
  double screenWidth_ = 0;
  Beneath found_;
};

}  // namespace

Beneath whatLiesBeneath(const Node& over) {
  return RowFinder(over).findUnder(over.stage());
}

std::vector<Rect> rowsBeneath(const Node& over) {
  return whatLiesBeneath(over).rows;
}

bool meetsAny(const Rect& box, const std::vector<Rect>& boxes) {
  return std::ranges::any_of(boxes, [&](const Rect& other) { return meets(box, other); });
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
