#include "screens/overlays/kinds/overlay_with_text_field.h"

#include "engine/stage.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr Size cardSize{0.85 * contentWidth, 540};
constexpr Point lift{0, -80};
constexpr double cardRadius = 14;

}  // namespace

Overlay_WithTextField::Overlay_WithTextField(Frame& frame)
    : DimmedOverlay(frame, {.box = Rect::centeredOn(frame.metrics.center() + lift, cardSize),
                            .radius = cardRadius,
                            .outsideTap = OutsideTap::DismissesKeyboard}) {}

void Overlay_WithTextField::willHide() {
  stage().dismissKeyboard();
}

}  // namespace zelvo
