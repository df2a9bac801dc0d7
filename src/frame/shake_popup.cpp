/*
 * One RoundedPopup shows up to two contents in turn: the rocking phone for four seconds, and then
 * the gear if the page hasn't loaded. The hint's timer, done() and the end of the gear's growing
 * can each lead to hide(), and loaded_ and state_ settle which of them does. The dimming behind
 * the popup stays up through the change and fades only in hide().
 */
#include "frame/shake_popup.h"

#include "engine/text.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/popup_parts.h"
#include "frame/rounded_popup.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Size phoneSize{113, 128};
constexpr double firstCaptionTop = 58;
constexpr double rockAngle = 8;
constexpr Duration swingTime = 70ms;
constexpr Duration rockPause = 200ms;
constexpr Duration hintTime = 4s;

}  // namespace

ShakePopup::ShakePopup(Frame& frame, Callback onHidden)
    : Group(frame.stage),
      frame_(frame),
      onHidden_(std::move(onHidden)),
      dim_(addTouchBlocker(*this)),
      popup_(add<RoundedPopup>()) {
  Group& content = popup_.content();
  rock(content.add<Image>({.file = "assets/images/Shake.png", .size = phoneSize, .anchor = anchors::bottom}));
  const Text& hint = popup::addCaption(content, frame.trans("shake"), firstCaptionTop);
  // The second caption starts where the first one ends, so a translation that wraps onto more
  // lines pushes it down.
  popup::addCaption(content, frame.trans("preview_mode"), hint.bounds().bottom());
}

void ShakePopup::rock(Image& phone) {
  constexpr Step left{.rotation = -rockAngle, .time = swingTime};
  constexpr Step right{.rotation = rockAngle, .time = swingTime};
  // The first swing covers 8 degrees and the following ones 16, so half the time keeps the speed
  // equal. After the pause rock() starts over, until hiding has begun.
  animate(phone,
          {{.rotation = rockAngle, .time = swingTime / 2},
           left,
           right,
           left,
           right,
           left,
           right,
           {.rotation = 0, .time = swingTime, .easing = Easing::OutQuad},
           {.time = rockPause}},
          {}, [this, &phone] {
            if (state_ != State::Hiding) rock(phone);
          });
}

void ShakePopup::start() {
  popup_.show();
  popup::fade(dim_, popup::dimAlpha);
  loop().after(hintTimer_.restart(), hintTime, [this] {
    if (loaded_) return hide();
    // removeOnComplete is still false, so the popup outlives this hide and showGear() can fill it
    // again.
    popup_.hide([this] { showGear(); });
  });
}

void ShakePopup::showGear() {
  Group& content = popup_.content();
  content.removeChildren();
  content.add<popup::SpinningGear>().play();
  popup::addCaption(content, frame_.trans("loading"), popup::captionOffset);
  popup_.show([this] {
    state_ = State::Waiting;
    // A done() that came while the gear was growing only set loaded_, so it is acted on here.
    if (loaded_) hide();
  });
}

void ShakePopup::done() {
  loaded_ = true;
  if (state_ == State::Waiting) hide();
}

void ShakePopup::hide() {
  // The exchange sets the new state and yields the old one, so a second call does nothing and
  // onHidden_ isn't passed on twice.
  if (std::exchange(state_, State::Hiding) == State::Hiding) return;
  hintTimer_.end();
  popup_.hide();
  popup::fade(dim_, 0, onHidden_);
}

}  // namespace zelvo
