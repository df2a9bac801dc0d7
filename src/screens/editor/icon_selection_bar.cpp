/*
 * Shows a strip of icons over a dimmed screen and puts both away again. show and hide run the
 * slide and the fade over the same slideTime, and a chosen icon is passed on without hiding the
 * bar.
 */
#include "screens/editor/icon_selection_bar.h"

#include "frame/frame.h"
#include "frame/touch_overlay.h"
#include "widgets/icons/icon_scroll_view.h"

namespace zelvo {
namespace {

constexpr Color backdropColor = colors::black.withAlpha(0.5);

}  // namespace

IconSelectionBar::IconSelectionBar(Frame& frame, const Options& options)
    : Group(frame.stage),
      backdrop_(
          add<TouchOverlay>(frame, {.box = Rect{0, options.top, Metrics::W, frame.metrics.H - options.top},
                                    .color = backdropColor,
                                    .onRelease = [this] { hide(); }})),
      strip_(add<IconScrollView>({.height = options.top})) {
  backdrop_.setAlpha(0);
  // Once it has faded it must not stand in the way of the mouse wheel.
  backdrop_.setTouchable(false);
  backdrop_.disable();
  strip_.setFillColor(options.color);
  strip_.selected.connect(*this, [this](const IconData& icon) { selected.emit(icon); });
}

void IconSelectionBar::show(const std::optional<IconData>& icon) {
  dim(true);
  strip_.setIcon(icon);
  strip_.show(slideTime);
}

void IconSelectionBar::hide() {
  dim(false);
  strip_.hide(slideTime);
  hidden.emit();
}

void IconSelectionBar::dim(bool dimmed) {
  // Touches follow the new state at once, ahead of the fade. A fade still running is cancelled
  // first, so that a quick hide after show doesn't leave two of them working on the same alpha.
  dimmed ? backdrop_.enable() : backdrop_.disable();
  backdrop_.cancelTransitions();
  animate(backdrop_, {.alpha = dimmed ? 1 : 0, .time = slideTime});
}

}  // namespace zelvo
