/*
 * Opens and closes the card by widening a clip around a picture that keeps its size. Everything
 * that depends on the state is set in setOpenness(), which the constructor calls once and the
 * tween calls as it progresses.
 */
#include "widgets/scrollers/expansible_container.h"

#include <cmath>

#include "engine/image.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double smallLabelSize = 36;
constexpr double largeLabelSize = 66;
constexpr double labelMargin = 24;

}  // namespace

ExpansibleContainer::ExpansibleContainer(Stage& stage, Options options)
    : Group(stage),
      options_(std::move(options)),
      shading_(add<Group>()),
      largeLabel_(addLabel(largeLabelSize)),
      smallLabel_(addLabel(smallLabelSize)) {
  setId("card_" + row().id);
  // The initializers have already added the shading and the labels, so the picture has to be sent
  // behind them.
  add<Image>({.file = row().image}).toBack();
  if (!row().gradientImage.empty()) shading_.add<Image>({.file = row().gradientImage});
  setOpenness(options_.expanded ? 1 : 0);
}

Text& ExpansibleContainer::addLabel(double size) {
  auto& label = add<Text>({.text = row().label, .font = FONT9, .size = size});
  stringFontSize(label, options_.width - 2 * labelMargin);
  return label;
}

void ExpansibleContainer::openTo(double openness) {
  cancelTransition();
  // Starts from the present openness, so a card that is turned round halfway doesn't jump.
  opening_ = tween(
      loop(), *this, options_.time, options_.curve,
      [this, from = openness_, openness](double progress) {
        setOpenness(std::lerp(from, openness, progress));
      },
      [this] { boxUpdate.emit(Phase::Ended); });
  boxUpdate.emit(Phase::Began);
}

void ExpansibleContainer::setOpenness(double openness) {
  openness_ = openness;
  // With heights of 250 and 500, an openness of 0.5 shows 375, spread evenly above and below the
  // origin.
  setClip(Rect::centeredOn({}, {options_.width, std::lerp(row().collapsedHeight, row().height, openness)}));
  shading_.setAlpha(openness);

  // A closed card shows a label of its own size, which is sharper than the large one shrunk.
  smallLabel_.setVisible(openness == 0);
  largeLabel_.setVisible(openness != 0);
  if (!row().label.empty()) {
    // Starts at the small label's width, so that swapping the labels doesn't show: widths of 180
    // and 300 give a scale of 0.6. An empty label is left out, as its width can't be divided by.
    largeLabel_.setScale(std::lerp(smallLabel_.width() / largeLabel_.width(), 1, openness));
  }
  resized.emit();
}

}  // namespace zelvo
