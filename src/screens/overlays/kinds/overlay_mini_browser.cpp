#include "screens/overlays/kinds/overlay_mini_browser.h"

#include "engine/shapes.h"
#include "frame/frame.h"
#include "widgets/bars/nav_bar_back_button.h"

namespace zelvo {
namespace {

constexpr double barHeight = 90;

}  // namespace

Overlay_MiniBrowser::Overlay_MiniBrowser(Frame& frame, const Options& options)
    : DimmedOverlay(frame, {.box = {0, 0, contentWidth, options.height.value_or(frame.metrics.H)},
                            .color = options.bgColor,
                            .entrance = OverlayEntrance::Slide,
                            .outsideTap = OutsideTap::Closes}),
      onComplete_(options.onComplete) {
  const double top = frame.metrics.safeAreaHeightFactor;
  view().add<Rectangle>(
      {.size = {contentWidth, top + barHeight}, .anchor = anchors::topLeft, .fill = options.barColor});
  auto& back = view().add<NavBarBackButton>(frame, {.text = frame.trans("back"),
                                                    .height = barHeight,
                                                    .onRelease = [this] { closeOverlay(); },
                                                    .at = {0, top + barHeight / 2},
                                                    .id = "browser_back"});
  back.setFillColor(options.barColor);
  barRoom_ = {back.width(), top, contentWidth - back.width(), barHeight};
}

}  // namespace zelvo
