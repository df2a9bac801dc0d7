/*
 * Lays the glyphs out seven to a table row and builds a row's cells when the table asks for it.
 * The selection is kept as an index in selected_, which drawRow reads, so a change of selection
 * reloads the rows instead of touching cells. Taps and setIcon both go through select, but only a
 * tap emits `picked`.
 */
#include "widgets/icons/icon_selector.h"

#include <algorithm>

#include "engine/stage.h"
#include "engine/table_view.h"
#include "frame/frame.h"
#include "widgets/icons/icon_cell.h"
#include "widgets/panels/image_tile.h"

namespace zelvo {
namespace {

constexpr int columns = 7;
constexpr double cellWidth = contentWidth / columns;
constexpr Size cellSize{cellWidth, cellWidth * 0.94};
constexpr double glyphSize = 60;
constexpr double bottomPadding = 50;
/// How far below the grid's top a glyph comes to rest when it is scrolled to.
constexpr double restingY = 302;
constexpr Duration scrollTime = 500ms;

}  // namespace

IconSelector::IconSelector(Frame& frame, const Options& options)
    : Group(frame.stage),
      icons_(stage().typesetter(), options.fonts),
      overColor_(options.overColor),
      table_(
          add<TableView>({.scroll = {.frame = {0, 0, options.width, options.height},
                                     .startPadding = (cellSize.width - cellSize.height) / 2,
                                     .endPadding = bottomPadding + frame.metrics.halfSafeAreaHeightFactor / 2,
                                     .id = "icon_grid"},
                          .onRowRender = [this](TableRow& row) { drawRow(row); }})) {
  addBackdrop(*this, options.background, {options.width, options.height});
  // The table was built in the initialiser list, before the backdrop, which would otherwise cover
  // it.
  table_.toFront();
  for (int first = 0; first < icons_.size(); first += columns) table_.insertRow({.height = cellSize.height});
}

void IconSelector::drawRow(TableRow& row) {
  // Rows count from 1 and glyphs from 0. With 15 glyphs, row 3 starts at 14 and holds that one
  // alone.
  const int first = (row.index() - 1) * columns;
  for (int index = first; index < std::min(first + columns, icons_.size()); ++index) {
    const auto pick = [this, index] {
      // Selects first, so that getIcon() already answers the new glyph when `picked` is heard.
      select(index);
      picked.emit(icons_[index]);
    };
    row.add<IconCell>({.icon = icons_[index],
                       .index = index,
                       .fontSize = glyphSize,
                       .size = cellSize,
                       .at = {cellSize.width * (index - first + 0.5), cellSize.height / 2},
                       // The panel's grey, only as dark as a mark needs on its tile.
                       .defaultColor = legibleOn(Color::grey(0.588), panelTileColor, leastForMarks),
                       .overColor = overColor_,
                       .onSelected = pick})
        .setSelected(index == selected_);
  }
}

void IconSelector::select(std::optional<int> index) {
  selected_ = index;
  icon_ = index ? std::optional(icons_[*index]) : std::nullopt;
  table_.reloadRows();
}

void IconSelector::setIcon(const std::optional<IconData>& icon) {
  select(icons_.indexOf(icon));
  // The list's entry may name another font for the same glyph, so the caller's icon replaces it.
  if (selected_) icon_ = icon;
  const int row = selected_.value_or(0) / columns;
  // The padding above the rows and half a cell's height add up to half its width. For cells 100 by
  // 94, row 5 from 0 lies at 520 and scrolls to -218; row 2, at 238, would give 64 and is held at
  // 0.
  const double glyphY = cellSize.width / 2 + cellSize.height * row;
  table_.scrollTo(std::clamp(restingY - glyphY, table_.endPosition(), 0.0), scrollTime);
}

}  // namespace zelvo
