/*
 * Draws one slot as filled or empty and repaints it whenever its state changes. setIconAndLabel,
 * clear and puffAway all pass through setEmpty, which switches the parts on and off, while paint
 * derives the colours from the pressed, empty and tab states. Touches on the background go to the
 * one handler given to onTouch, and the cross reports on its own through crossTapped. Gliding,
 * lifting, wobbling and the turning ring each have their own transition or scope, so one can stop
 * while the others go on.
 */
#include "screens/home/slot_button.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "document/template_parameters.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "frame/effects.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double emptyAlpha = 0.5;
constexpr double faintTabAlpha = 0.78;
constexpr Duration emptyTurnTime = 1800ms;

constexpr const char* darkYouTubeLogo = "assets/images/youtube_social_icon_dark.png";
constexpr const char* whiteYouTubeLogo = "assets/images/youtube_social_icon_white.png";
constexpr Size chevronSize{20, 31};
constexpr double chevronInset = 30;
constexpr double separatorHeight = 2;
constexpr Size crossSize{40, 40};
constexpr Size crossTouchSize{50, 50};
constexpr double crossAfterLabel = 25;

constexpr Duration moveTime = 150ms;
constexpr double liftedScale = 1.1;

constexpr Size puffSize{128, 128};
constexpr int puffFrames = 5;
constexpr Duration puffTime = 300ms;

}  // namespace

void puffAnimation(Stage& stage, Point at, Color color) {
  auto& puff = stage.add<Sprite>({.sheet = "assets/sheets/puff.png",
                                  .frameSize = puffSize,
                                  .frameCount = puffFrames,
                                  .time = puffTime,
                                  .at = at});
  puff.setFill(color);
  puff.playOnce([&puff] { puff.remove(); });
}

// emptyImage_ takes its place from icon_, which must therefore stay declared before it. In the
// body, setSlot comes before the first paint, since paint looks at the slot number, and clear is
// needed although isEmpty_ starts as true: it sets the label and starts the ring.
SlotButton::SlotButton(Frame& frame, const SlotStyle& style, Color appColor, int slot)
    : Group(frame.stage),
      frame_(frame),
      style_(style),
      colors_(style.colors(appColor)),
      background_(add<Rectangle>({.size = style.size})),
      icon_(add<Text>({.font = FONT6, .size = style.glyphSize, .at = fromCorner(style.glyphAt)})),
      emptyImage_(add<Image>({.file = "assets/images/emptyImage.png",
                              .size = Size{style.glyphSize, style.glyphSize},
                              .at = icon_.position()})),
      label_(
          add<Text>({.font = style.labelFont, .at = fromCorner(style.labelAt), .anchor = style.labelAnchor})),
      btnCross_(add<Group>(fromCorner(style.crossAt))) {
  if (style.row) addRowTrim(*style.row);
  buildCross();
  setSlot(slot);
  setPressed(false);
  clear();
}

// The style measures places from the button's top left corner, but children are placed from its
// centre. On a button of 200 by 100, {50, 30} becomes {-50, -20}.
Point SlotButton::fromCorner(Point place) const {
  return place - Point{style_.size.width / 2, style_.size.height / 2};
}

void SlotButton::addRowTrim(const SlotRowTrim& trim) {
  const Rect box = background_.bounds();
  const Color ink = colors_.defaultLook.label;
  // Anchored at the bottom right, the line loses the inset on its left side only.
  trim_.push_back(&add<Rectangle>({.size = {box.width - trim.separatorInset, separatorHeight},
                                   .at = box.at(anchors::bottomRight),
                                   .anchor = anchors::bottomRight,
                                   .fill = ink.withAlpha(trim.separatorAlpha)}));
  chevron_ = &add<Image>({.file = trim.chevron, .size = chevronSize, .at = {box.right() - chevronInset, 0}});
}

void SlotButton::buildCross() {
  addTouchArea(btnCross_, {.size = crossTouchSize});
  btnCross_.add<Image>({.file = "assets/images/crossButton.png", .size = crossSize});
  btnCross_.tapped.connect(*this, [this](const TapEvent&) {
    crossTapped.emit();
    return true;
  });
  btnCross_.makeModal();
}

void SlotButton::setSlot(int slot) {
  slot_ = slot;
  setId("slot_" + std::to_string(slot));
  btnCross_.setId("delete_slot_" + std::to_string(slot));
}

void SlotButton::onTouch(std::function<void(const TouchEvent&)> handler) {
  onTouch_ = std::move(handler);
  // The scope is alive from the start with nothing connected to it, so a new button counts as
  // enabled. If the button was disabled before its handler came, the handler is just kept until
  // setEnabled connects it.
  if (enabled()) listen();
}

void SlotButton::setEnabled(bool enabled) {
  if (enabled == this->enabled()) return;
  enabled ? listen() : listening_.end();
}

void SlotButton::listen() {
  // Restarting the scope drops the former connection, so a second call to onTouch replaces the
  // handler and doesn't add another.
  background_.touched.connect(listening_.restart(), [this](const TouchEvent& touch) {
    callIfSet(onTouch_, touch);
    return true;
  });
}

void SlotButton::setIconAndLabel(const LabelAndIcon& item, std::size_t limit) {
  // A link from elsewhere that has neither would leave a hole in the menu.
  if (item.label.empty() && item.icon.value.empty()) return clear();
  // This has to come first: it removes the logo of an earlier link and shows the icon again, which
  // the YouTube case further down then hides.
  setEmpty(false);
  setLabel(trimToLimit(item.label, limit));
  // Emptied first, because neither font need have the other's glyph.
  icon_.setText({});
  icon_.setFont(item.icon.iconFont);
  icon_.setText(item.icon.value);
  if (!TemplateParameters::isYouTubeIcon(item.icon)) return;
  icon_.setVisible(false);
  // The logo is a picture that paint doesn't colour, so the file is picked to match the label's
  // colour, and it looks the same while pressed.
  logo_ = add<Image>({.file = colors_.defaultLook.label == colors::white ? whiteYouTubeLogo : darkYouTubeLogo,
                      .size = Size{style_.youTubeLogoSize, style_.youTubeLogoSize},
                      .at = icon_.position()});
  // The logo was added last and would otherwise cover the cross.
  btnCross_.toFront();
}

void SlotButton::clear() {
  setEmpty(true);
  setLabel(frame_.trans("Empty"));
}

void SlotButton::puffAway() {
  // In the glyph's colour, since the app colour wouldn't show on a tab bar or a panel.
  puffAnimation(stage(), iconCenter(), colors_.defaultLook.glyph);
  clear();
}

void SlotButton::setLabel(const std::string& text) {
  label_.setText(text);
  fitText(label_, style_.labelSize, style_.labelWidth);
  // In a row the cross follows the text, so this must wait until fitText has settled the label's
  // width. A label that ends at x = 120 puts it at 145.
  if (style_.row) btnCross_.setPosition({label_.bounds().right() + crossAfterLabel, label_.y()});
}

void SlotButton::setEmpty(bool empty) {
  isEmpty_ = empty;
  background_.setAlpha(empty ? emptyAlpha : 1);
  for (Node* trim : trim_) trim->setAlpha(empty ? emptyAlpha : 1);
  paint();
  icon_.setVisible(!empty);
  emptyImage_.setVisible(empty);
  // A vacant slot has nothing to delete, so it wobbles without a cross. shakeIcon applies the same
  // rule, whichever of the two states changes last.
  btnCross_.setVisible(isShaking_ && !empty);
  if (logo_) logo_->remove();
  if (!empty) return turning_.end();
  // An empty button may be cleared again on a refresh. Restarting the scope ends the earlier spin
  // first, so there is one at a time.
  spin(emptyImage_, turning_.restart(), emptyTurnTime);
}

void SlotButton::setBackdrop(Color backdrop) {
  colors_.backdrop = backdrop;
  paint();
}

void SlotButton::setPressed(bool pressed) {
  isPressed_ = pressed;
  paint();
}

void SlotButton::paint() {
  const SlotPaint& look = isPressed_ ? colors_.over : colors_.defaultLook;
  background_.setFill(look.background);
  // A tab that isn't chosen is fainter, and an empty button fainter still, but only as far as its glyph and
  // label still stand out from what lies behind them.
  const double faint = style_.isTab && slot_ != 1 ? faintTabAlpha : 1;
  // The chevron keeps the default look's colour even while the button is pressed; only emptiness
  // and the backdrop change it.
  if (chevron_) {
    const double chevronAlpha = style_.row->chevronAlpha * (isEmpty_ ? emptyAlpha : 1);
    chevron_->setFill(fadedOn(colors_.defaultLook.label, colors_.backdrop, chevronAlpha, leastForMarks));
  }
  if (!isEmpty_) {
    icon_.setFill(look.glyph.withAlpha(faint));
    label_.setFill(look.label.withAlpha(faint));
    return;
  }
  const Color backdrop = colors_.backdrop;
  // The two kinds of faintness multiply: an empty tab in slot 3 asks for 0.5 × 0.78 = 0.39, an
  // empty one in slot 1 for 0.5. Glyph and label are each given their own lower limit.
  emptyImage_.setFill(fadedOn(look.glyph, backdrop, emptyAlpha * faint, leastForMarks));
  label_.setFill(fadedOn(look.label, backdrop, emptyAlpha * faint, leastForSmallText));
}

void SlotButton::shakeIcon(bool shaking) {
  // exchange stores the new state and returns the old one, so a repeated call neither restarts the
  // wobble nor touches the rotation.
  if (std::exchange(isShaking_, shaking) == shaking) return;
  btnCross_.setVisible(shaking && !isEmpty_);
  if (shaking) return wobble(*this, swing_.restart());
  swing_.end();
  // The wobble can be stopped at any angle, so the button is set upright.
  setRotation(0);
}

void SlotButton::glideTo(Point center) {
  glide_.cancel();
  glide_ = animate(*this, {.x = center.x, .y = center.y, .time = moveTime});
}

void SlotButton::dragTo(Point center) {
  glide_.cancel();
  setPosition(center);
}

void SlotButton::lift() {
  bounce_.cancel();
  bounce_ = animate(*this, {.scale = liftedScale, .time = moveTime});
}

void SlotButton::drop() {
  // A bounce still under way counts as lifted, so letting go while the button is growing turns it
  // round. A button that was never lifted gets no transition.
  if (!isLifted()) return;
  bounce_.cancel();
  bounce_ = animate(*this, {.scale = 1, .time = moveTime});
}

Point SlotButton::iconCenter() const {
  return localToContent(icon_.position());
}

}  // namespace zelvo
