#include "screens/overlays/kinds/overlay_button.h"

#include "engine/shapes.h"

namespace zelvo::overlayButton {
namespace {

constexpr double fontSize = 31;
constexpr double lineHeight = 1;

}  // namespace

void addRow(Frame& frame, Group& parent, const OverlayButton& entry, const Rect& box, const RowLook& look) {
  const Size size{entry.buttonWidth.value_or(box.width), entry.buttonHeight.value_or(box.height)};
  if (entry.hasBackground) parent.add<Rectangle>({.size = size, .at = box.center(), .fill = blue});
  parent.add<Rectangle>({.size = {size.width, lineHeight},
                         .at = box.at(anchors::top),
                         .anchor = anchors::top,
                         .fill = look.lineColor});
  newTextButton(frame, parent,
                {.text = entry.label,
                 .font = look.font,
                 .fontSize = fontSize,
                 .size = size,
                 .colors = entry.colors.value_or(entry.hasBackground ? onBackground : look.colors),
                 .button = {.onRelease = entry.onRelease, .at = box.center(), .id = entry.id}});
}

}  // namespace zelvo::overlayButton
