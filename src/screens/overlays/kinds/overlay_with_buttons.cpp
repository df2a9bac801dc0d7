#include "screens/overlays/kinds/overlay_with_buttons.h"

#include <algorithm>

#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

using overlayButton::rowHeight;

constexpr double cardWidth = 0.85 * contentWidth;
constexpr double plainRadius = 14;
constexpr double alertRadius = 60;
constexpr Color cardColor = Color::rgb255(240, 236, 236).withAlpha(0.95);
constexpr ButtonColors lastColors{Color::grey(0.7), Color::grey(0.6)};
constexpr ButtonColors pairColors{Color::grey(0.4), Color::grey(0.6)};
constexpr Duration growTime = 300ms;
constexpr Duration fadeTime = 100ms;

double cardHeightOf(const OverlayWithButtonsOptions& options) {
  const std::size_t rows = options.isAlertButtonOverlay ? !options.buttons.empty() : options.buttons.size();
  return options.sceneHeight.value_or(options.height + rowHeight * static_cast<double>(rows));
}

}  // namespace

Overlay_WithButtons::Overlay_WithButtons(Frame& frame, const Options& options)
    : DimmedOverlay(frame,
                    {.box = Rect::centeredOn(frame.metrics.center(), {cardWidth, cardHeightOf(options)}),
                     .radius = options.isAlertButtonOverlay ? alertRadius : plainRadius,
                     .color = cardColor}),
      options_(options),
      buttons_(view().add<Group>()),
      privacyGroup_(add<Group>()) {
  buildButtons(sceneHeight());
}

void Overlay_WithButtons::buildButtons(double cardHeight) {
  buttons_.removeChildren();
  options_.isAlertButtonOverlay ? buildPair(cardHeight) : buildColumn(cardHeight);
}

void Overlay_WithButtons::buildColumn(double cardHeight) {
  double top = cardHeight - rowHeight * static_cast<double>(options_.buttons.size());
  for (const OverlayButton& entry : options_.buttons) {
    overlayButton::RowLook look;
    if (&entry == &options_.buttons.back()) {
      look = {.font = options_.bold ? FONT5 : FONT4, .colors = lastColors};
    }
    overlayButton::addRow(frame(), buttons_, entry, {0, top, cardWidth, rowHeight}, look);
    top += rowHeight;
  }
}

void Overlay_WithButtons::buildPair(double cardHeight) {
  const overlayButton::RowLook look{.colors = pairColors};
  const std::size_t count = std::min<std::size_t>(options_.buttons.size(), 2);
  Rect box{0, cardHeight - rowHeight, count == 2 ? cardWidth / 2 : cardWidth, rowHeight};
  for (std::size_t index = 0; index < count; ++index, box.x += box.width) {
    overlayButton::addRow(frame(), buttons_, options_.buttons[index], box, look);
    if (index == 1) {
      buttons_.add<Rectangle>({.size = {1, rowHeight}, .at = box.at(anchors::left), .fill = look.lineColor});
    }
  }
}

void Overlay_WithButtons::updateButtons(std::vector<OverlayButton> buttons) {
  options_.buttons = std::move(buttons);
  options_.sceneHeight.reset();
  const double height = cardHeightOf(options_);
  buildButtons(height);
  for (Node* part : std::initializer_list<Node*>{&buttons_, &view(), &bg()}) part->cancelTransitions();
  buttons_.setAlpha(0);
  animate(view(), {.y = -height / 2, .time = growTime});
  animate(bg(), {.height = height, .time = growTime});
  animate(buttons_, {.alpha = 1, .time = fadeTime, .delay = growTime});
}

}  // namespace zelvo
