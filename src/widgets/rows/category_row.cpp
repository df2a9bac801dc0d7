#include "widgets/rows/category_row.h"

#include "base/text.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr Color shade = Color::grey(0, 0.2);
constexpr double titleLeft = 24;
/// How far the middle of a low title lies above the bottom, as a share of its height.
constexpr double lowTitleLift = 0.75;
constexpr double sectionLineHeight = 2;
constexpr Color sectionLineColor = Color::grey255(244);
/// What a title's ink leaves free at the band's top and bottom, where it must move to fit.
constexpr double inkMargin = 1;

/// Letters that reach far below their line or above it, as Arabic's, Tibetan's and Myanmar's do, stay within
/// the band: smaller where they are taller than it, and moved up or down.
void fitInk(Text& title, double height) {
  const auto inkOf = [&title] { return title.transform().map(title.inkBounds()); };
  const double room = height - 2 * inkMargin;
  if (const Rect ink = inkOf(); ink.height > room) title.setFontSize(title.fontSize() * room / ink.height);
  const Rect ink = inkOf();
  if (ink.bottom() > height - inkMargin) {
    title.setY(title.y() - (ink.bottom() - (height - inkMargin)));
  } else if (ink.y < inkMargin) {
    title.setY(title.y() + inkMargin - ink.y);
  }
}

}  // namespace

CategoryRow::CategoryRow(Stage& stage, const Options& options) : Group(stage) {
  add<Rectangle>({.size = {options.width, options.height}, .anchor = anchors::topLeft, .fill = shade});
  // A group of names that run right to left is headed at the right, where they start.
  const bool isRightToLeft = runsRightToLeft(options.text);
  auto& title = add<Text>({.text = options.text,
                           .font = FONT1,
                           .size = options.fontHeight,
                           .at = {isRightToLeft ? options.width - titleLeft : titleLeft, options.height / 2},
                           .anchor = isRightToLeft ? anchors::right : anchors::left,
                           .fill = options.textColor});
  stringFontSize(title, options.width - 2 * titleLeft);

  const bool isSection = options.style == TemplateStyle::Sections;
  if (isSection || options.style == TemplateStyle::Segments) {
    title.setY(options.height - lowTitleLift * title.height());
  }
  fitInk(title, options.height);
  if (isSection) {
    add<Rectangle>({.size = {options.width, sectionLineHeight},
                    .at = {0, options.height},
                    .anchor = anchors::left,
                    .fill = sectionLineColor});
  }
}

}  // namespace zelvo
