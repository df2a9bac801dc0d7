/*
 * The group turns visible before its content starts to grow, and is hidden only once the content
 * has finished shrinking, so the whole animation can be seen.
 */
#include "frame/rounded_popup.h"

#include "engine/stage.h"
#include "frame/popup_parts.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr Duration readingTime = 1500ms;

}  // namespace

RoundedPopup::RoundedPopup(Stage& stage) : Group(stage), content_(add<Group>(stage.contentArea().center())) {
  // content_ was added in the initializer list, so without toBack() the blocker would lie over it.
  addTouchBlocker(*this).toBack();
  setVisible(false);
}

void RoundedPopup::show(Callback done) {
  setVisible(true);
  content_.setScale(popup::smallestScale);
  popup::grow(content_, std::move(done));
}

void RoundedPopup::hide(Callback done) {
  popup::shrink(content_, [this, done = std::move(done)] {
    setVisible(false);
    if (removeOnComplete) remove();
    callIfSet(done);
  });
}

void RoundedPopup::showAndHide() {
  removeOnComplete = true;
  show([this] { loop().after(*this, readingTime, [this] { hide(); }); });
}

}  // namespace zelvo
