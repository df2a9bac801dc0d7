/*
 * Draws a back button from two bands, a label, an end piece and a chevron, and sizes it to its
 * label. The constructor fits the label first, since the width of everything else follows from it.
 * A touch shows or hides the darker band over the lighter one, so a press needs no recolouring,
 * and setFillColor() derives all the colours from one.
 */
#include "widgets/bars/nav_bar_back_button.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr double labelSize = 32;
constexpr double labelMargin = 22;
constexpr double chevronRoom = 30;
constexpr double endPieceWidth = 50;
/// The bands end this far under the end piece, so that no seam shows at its right edge.
constexpr double tuck = 2;

}  // namespace

// Members are initialized in the order of their declaration, which is also the order in which the
// parts are added: the pressed band over the plain one, then the label, the end piece and the
// chevron. chevron_ reads the size of endPiece_, so it must stay declared after it.
NavBarBackButton::NavBarBackButton(Frame& frame, const Options& options)
    : Group(frame.stage, options.at),
      band_(add<Rectangle>({.anchor = anchors::left})),
      pressedBand_(add<Rectangle>({.anchor = anchors::left})),
      label_(add<Text>({.text = options.text,
                        .font = FONT1,
                        .size = labelSize,
                        .at = {labelMargin, 0},
                        .anchor = anchors::left})),
      endPiece_(add<Image>({.file = "assets/images/Back2.png",
                            .size = Size{endPieceWidth, options.height},
                            .anchor = anchors::right})),
      chevron_(add<Image>(
          {.file = "assets/images/Back1.png", .size = endPiece_.size(), .anchor = anchors::right})) {
  setId(options.id);
  // A margin on both sides of the label plus the room for the chevron makes 74. A label 100 wide
  // gives a button 174 wide, with bands of 172 and an end piece from 124 to 174.
  const double padding = 2 * labelMargin + chevronRoom;
  // The label must shrink before its width is read below, or the button could exceed maxWidth.
  stringFontSize(label_, options.maxWidth - padding);
  const double width = label_.width() + padding;
  for (Rectangle* band : {&band_, &pressedBand_}) band->setSize({width - tuck, options.height});
  endPiece_.setX(width);
  chevron_.setX(width);

  pressedBand_.setVisible(false);
  setFillColor(splashRGBColors);
  buttonTouchHandle(
      frame, *this,
      {.onLook = [this](bool pressed) { pressedBand_.setVisible(pressed); }, .onRelease = options.onRelease});
}

void NavBarBackButton::setFillColor(Color color) {
  band_.setFill(lightenColor(color));
  pressedBand_.setFill(darkenColor(color));
  endPiece_.setFill(color);
  label_.setFill(inkOn(color));
  chevron_.setFill(inkOn(color));
}

const std::string& NavBarBackButton::getText() const {
  return label_.text();
}

}  // namespace zelvo
