/*
 * Owns the platform's control and, before each paint, moves it to the figure's box or hides it.
 */
#include "engine/native_view.h"

#include "engine/stage.h"

namespace zelvo {

void NativeView::follow(std::unique_ptr<NativeControl> control) {
  control_ = std::move(control);
  stage().willPaint.connect(*this, [this] { placeControl(); });
}

void NativeView::placeControl() {
  control_->place(isShown() ? std::optional(contentBounds()) : std::nullopt);
}

}  // namespace zelvo
