// The four kinds of slot button, as rows of one table: where a button's parts stand and how they are painted.
// Places count from the button's top-left corner.
#pragma once

#include "base/color.h"
#include "engine/geometry.h"

namespace zelvo {

struct SlotPaint {
  Color glyph;
  Color label;
  Color background = colors::transparent;
};

struct SlotColors {
  SlotPaint defaultLook;
  SlotPaint over;
  /// What the buttons lie on, from which an empty one's faded glyph and label must still stand out.
  Color backdrop = colors::white;
};

/// What only a button that is a row of a list has, in its label's colour. Its delete cross follows the end of
/// its label.
struct SlotRowTrim {
  const char* chevron;
  double chevronAlpha;
  double separatorInset;
  double separatorAlpha;
};

struct SlotStyle {
  Size size;
  double glyphSize;
  Point glyphAt;
  const char* labelFont;
  double labelSize;
  Point labelAt;
  Anchor labelAnchor;
  /// A wider label is set smaller.
  double labelWidth;
  Point crossAt;
  /// The logo stands in for the glyph of the YouTube feed.
  double youTubeLogoSize;
  SlotColors (*colors)(Color appColor);
  const SlotRowTrim* row = nullptr;
  /// The first button looks chosen: the others are fainter, and keep their pressed look.
  bool isTab = false;
};

extern const SlotStyle gridButton;
extern const SlotStyle listButton;
extern const SlotStyle tabButton;
extern const SlotStyle leftPanelButton;

/// The colour of the left panel and its rows.
constexpr Color leftPanelColor(Color appColor) {
  return darkenColor(appColor, 0.2);
}

}  // namespace zelvo
