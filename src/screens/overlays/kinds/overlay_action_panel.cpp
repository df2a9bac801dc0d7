#include "screens/overlays/kinds/overlay_action_panel.h"

#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr Size cardSize{0.95 * contentWidth, 244};
constexpr double bottomMargin = 12;
constexpr double gap = 13;
constexpr Size buttonSize{cardSize.width - 20, 120};
constexpr double buttonRadius = 26;
constexpr double labelSize = 28;
constexpr ButtonColors labelColors{Color::grey255(47), overlayButton::pressedBlue,
                                   overlayButton::disabledGrey};
constexpr Duration growTime = 300ms;
/// Darkens what lies about the sheet, above the dim layer.
constexpr Color shadeColor = colors::black.withAlpha(0.9);
/// How far above the card the shade fades in.
constexpr double shadeReach = 90;

}  // namespace

OverlayActionPanel::OverlayActionPanel(Frame& frame, const Options& options)
    : DimmedOverlay(frame, {.box = Rect::centeredOn(frame.metrics.center(), cardSize),
                            .radius = options.radius,
                            .entrance = OverlayEntrance::Rise}),
      shade_(view().add<Group>()),
      column_(view().add<Group>(Point{cardSize.width / 2, cardSize.height})) {
  // Through the dim layer, the rows of the screen show sliced by the card's edge, and the bar at the foot of
  // the screen shows among what lies under the card. A shade rises with the sheet and hides them: it fades in
  // above the card and covers the screen below.
  const double left = (contentWidth - cardSize.width) / 2;
  shade_.add<Rectangle>({.size = {contentWidth, shadeReach},
                         .at = {contentWidth / 2 - left, -shadeReach / 2},
                         .gradient = Gradient{.from = colors::transparent, .to = shadeColor}});
  shade_.add<Rectangle>({.size = {contentWidth, frame.metrics.H},
                         .at = {contentWidth / 2 - left, frame.metrics.H / 2},
                         .fill = shadeColor});
  shade_.toBack();
  buildColumn(options.buttons);
}

void OverlayActionPanel::buildColumn(const std::vector<OverlayButton>& buttons) {
  column_.removeChildren();
  columnHeight_ = 0;
  for (auto entry = buttons.rbegin(); entry != buttons.rend(); ++entry) {
    const Size size{entry->buttonWidth.value_or(buttonSize.width),
                    entry->buttonHeight.value_or(buttonSize.height)};
    const Point center{0, columnHeight_ + gap + size.height / 2};
    column_.add<Rectangle>({.size = {cardSize.width, size.height},
                            .radius = buttonRadius,
                            .at = center,
                            .fill = entry->hasBackground ? overlayButton::blue : colors::white});
    newTextButton(
        frame(), column_,
        {.text = entry->label,
         .font = FONT5,
         .fontSize = labelSize,
         .align = entry->textAlign,
         .size = size,
         .colors = entry->colors.value_or(entry->hasBackground ? overlayButton::onBackground : labelColors),
         .button = {.onRelease = entry->onRelease, .at = center, .id = entry->id}});
    columnHeight_ += gap + size.height;
  }
}

void OverlayActionPanel::updateButtons(const std::vector<OverlayButton>& buttons, Weak<Node> companion,
                                       Callback done) {
  const double before = columnHeight_;
  buildColumn(buttons);
  const double growth = columnHeight_ - before;
  if (companion) animate(*companion, {.y = growth, .time = growTime, .relative = true});
  animate(view(), {.y = -growth, .time = growTime, .relative = true}, {}, std::move(done));
}

void OverlayActionPanel::animateIn(Callback done) {
  const Metrics& metrics = frame().metrics;
  const double bottom = metrics.H - bottomMargin - metrics.halfSafeAreaHeightFactor;
  Rect sheet;
  for (const auto& child : view().children()) {
    if (child.get() != &shade_) sheet = sheet.united(child->contentBounds());
  }
  view().translate({0, bottom - sheet.bottom()});
  DimmedOverlay::animateIn(std::move(done));
}

}  // namespace zelvo
