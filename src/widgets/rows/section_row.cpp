/*
 * Draws one slice of a card from straight lines, plus corner images at the section's ends. The
 * chevron belongs to the row and not to the sliding group, so the panel slides over it instead of
 * pushing it away.
 */
#include "widgets/rows/section_row.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/metrics.h"

namespace zelvo {
namespace {

constexpr double lineWidth = 2;
constexpr double thinLineWidth = 1;
constexpr Color borderColor = Color::grey255(244);
constexpr Color lineColor = Color::grey255(227);
constexpr double cornerSide = 12;
/// Until it slides, the card's edge hides what there is of the panel on the screen.
constexpr double panelLeft = contentWidth - 3;

}  // namespace

SectionRow::SectionRow(Frame& frame, const Options& options) : EditableRow(frame) {
  const double height = options.height;
  if (options.chevron) addChevron(*this, {contentWidth, height});
  addDeletePanel(panelLeft, height);
  // Must come after the chevron and before the lines: the panel has to cover the one and be
  // covered by the others. The two right-hand lines take up the last 4 units of the width, and the
  // closed panel shows in the last 3.
  slidingGroup().toFront();

  const double bottomLine = options.isLast ? lineWidth : thinLineWidth;
  addLine({0, 0, contentWidth, lineWidth}, lineColor);
  addLine({0, height - bottomLine, contentWidth, bottomLine}, lineColor);
  for (const double x : {0.0, contentWidth - lineWidth}) addLine({x, 0, lineWidth, height}, borderColor);
  for (const double x : {lineWidth, contentWidth - 2 * lineWidth}) {
    addLine({x, 0, lineWidth, height}, lineColor);
  }

  // The corner images' centres lie 2 + 6 = 8 units in from the sides and 6 from the top and
  // bottom, so each image starts just inside the border line. One picture serves all four corners
  // by quarter turns.
  const Rect centers = Rect{lineWidth, 0, contentWidth - 2 * lineWidth, height}.grown(-cornerSide / 2);
  if (options.isFirst) {
    addCorner(centers.at(anchors::topLeft), 0);
    addCorner(centers.at(anchors::topRight), 90);
  }
  if (options.isLast) {
    addCorner(centers.at(anchors::bottomRight), 180);
    addCorner(centers.at(anchors::bottomLeft), 270);
  }
}

void SectionRow::addLine(const Rect& box, Color color) {
  add<Rectangle>({.size = box.size(), .at = box.center(), .fill = color});
}

void SectionRow::addCorner(Point center, double rotation) {
  add<Image>({.file = "assets/images/sectionRowCorner.png",
              .size = Size{cornerSide, cornerSide},
              .at = center,
              .id = "corner"})
      .setRotation(rotation);
}

}  // namespace zelvo
