/*
 * Derives the cells, their look and the selection from how far the strip is scrolled. Each scroll
 * event lays the cells out anew and, while the strip is shown, goes on to magnify, which emits
 * `selected` when a new glyph gets to the middle. A tap doesn't emit by itself: it scrolls its
 * glyph there through setIcon. Cells come and go, so the highlight is kept in highlighted_ and
 * given again to a cell that is rebuilt.
 */
#include "widgets/icons/icon_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "widgets/icons/icon_cell.h"

namespace zelvo {
namespace {

constexpr Size cellSize{90, 110};
constexpr double cellGap = 14;
constexpr double cellStep = cellSize.width + cellGap;
constexpr double glyphSize = 60;
constexpr Color glyphColor = Color::grey(1, 0.5);
constexpr double startPadding = 275;
constexpr double endPadding = 248;
constexpr double middle = Metrics::w;
constexpr double magnifierReach = 90;
// Less than half of cellStep, 52, so no two glyphs can count as being in the middle at once.
constexpr double selectionReach = 45;
constexpr Duration scrollTime = 250ms;

constexpr double cellX(int index) {
  return cellGap + cellStep * index;
}

}  // namespace

IconScrollView::IconScrollView(Stage& stage, const Options& options)
    : Group(stage, {0, options.startY}),
      icons_(stage.typesetter(), options.fonts),
      startY_(options.startY),
      band_(add<Rectangle>({.size = {contentWidth, options.height}, .anchor = anchors::topLeft})),
      scroller_(add<ScrollView>({.frame = {0, 0, options.width, cellSize.height},
                                 .axis = Axis::Horizontal,
                                 .scrollLength = cellX(icons_.size() - 1) + cellSize.width / 2,
                                 .startPadding = startPadding,
                                 .endPadding = endPadding,
                                 .id = "icon_strip"})) {
  band_.makeModal();
  scroller_.scrolled.connect(*this, [this] { layOutCells(); });
  layOutCells();
  setFirstIcon();
}

void IconScrollView::setIcon(const std::optional<IconData>& icon) {
  highlight(icons_.indexOf(icon));
  // indexOf compares glyphs alone, so the caller's own icon is kept, with its font.
  icon_ = highlighted_ ? icon : std::nullopt;
  scroller_.scrollTo(middle - startPadding - (highlighted_ ? cellX(*highlighted_) : 0), scrollTime);
}

void IconScrollView::setFirstIcon() {
  if (icons_.size() > 0) setIcon(icons_[0]);
}

void IconScrollView::setFillColor(Color color) {
  band_.setFill(color);
}

void IconScrollView::show(Duration time) {
  cancel();
  slide_ = animate(*this, {.y = startY_ + band_.height(), .time = time});
  shown_ = true;
  magnify();
}

void IconScrollView::hide(Duration time) {
  cancel();
  slide_ = animate(*this, {.y = startY_, .time = time});
  // Cleared before setFirstIcon, so that the scroll back to the start neither magnifies nor
  // selects what it passes.
  shown_ = false;
  inMiddle_.reset();
  setFirstIcon();
}

void IconScrollView::highlight(std::optional<int> index) {
  highlighted_ = index;
  for (const auto& [place, cell] : cells_) cell->setSelected(place == index);
}

void IconScrollView::layOutCells() {
  const double left = -scroller_.content().x();
  // Keeps a spare cell on either side. With the content at -520 in a view 640 wide, 520 / 104 - 1
  // gives 4 and 1160 / 104 + 1 gives 12.
  const int first = std::max(static_cast<int>(left / cellStep) - 1, 0);
  const int last =
      std::min(static_cast<int>((left + scroller_.viewSize().width) / cellStep) + 1, icons_.size() - 1);
  std::erase_if(cells_, [=](const auto& entry) {
    const bool gone = entry.first < first || entry.first > last;
    if (gone) entry.second->remove();
    return gone;
  });
  for (int index = first; index <= last; ++index) {
    if (!cells_.contains(index)) cells_[index] = &addCell(index);
  }
  if (shown_) magnify();
}

IconCell& IconScrollView::addCell(int index) {
  auto& cell = scroller_.content().add<IconCell>({.icon = icons_[index],
                                                  .index = index,
                                                  .fontSize = glyphSize,
                                                  .size = cellSize,
                                                  .at = {cellX(index), cellSize.height / 2},
                                                  .defaultColor = glyphColor,
                                                  .onSelected = [this, index] { setIcon(icons_[index]); }});
  cell.setSelected(index == highlighted_);
  return cell;
}

void IconScrollView::magnify() {
  std::optional<int> inMiddle;
  for (const auto& [index, cell] : cells_) {
    const double distance = std::abs(scroller_.content().x() + cell->x() - middle);
    // From 0.5 in the middle down to 0 at 90 away. At 45 it is 0.25, for a scale of 1.25 and an
    // alpha of 0.75.
    const double gain = std::max(1 - distance / magnifierReach, 0.0) / 2;
    cell->setScale(1 + gain);
    cell->setDefaultColor(glyphColor.withAlpha(glyphColor.alpha + gain));
    if (distance < selectionReach) inMiddle = index;
  }
  // The exchange stores an empty middle too, so a glyph that leaves and comes back is announced
  // again, while one that stays is not.
  if (std::exchange(inMiddle_, inMiddle) == inMiddle || !inMiddle) return;
  if (highlighted_ != inMiddle) highlight(std::nullopt);
  icon_ = icons_[*inMiddle];
  selected.emit(*icon_);
}

}  // namespace zelvo
