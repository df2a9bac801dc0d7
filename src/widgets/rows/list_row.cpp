/*
 * Puts the chevron and the panel in the sliding group but the line on the row itself, so the line
 * stays in place during a swipe.
 */
#include "widgets/rows/list_row.h"

#include "engine/shapes.h"

namespace zelvo {
namespace {

constexpr double panelGap = 1;
constexpr double lineHeight = 1;
// In a row 80 high, the line runs from 78.5 to 79.5.
constexpr double lineLift = 1.5;
constexpr Color lineColor = Color::grey255(175);

}  // namespace

ListRow::ListRow(Frame& frame, const Options& options) : EditableRow(frame) {
  if (options.chevron) addChevron(slidingGroup(), {options.width, options.height});
  if (!options.notEditable) addDeletePanel(options.width + panelGap, options.height);
  add<Rectangle>({.size = {options.width, lineHeight},
                  .at = {0, options.height - lineLift},
                  .anchor = anchors::topLeft,
                  .fill = lineColor});
}

}  // namespace zelvo
