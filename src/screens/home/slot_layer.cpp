/*
 * Turns touches on the slot buttons into taps, long presses and drags, and keeps the buttons in
 * step with the document's links. One finger at a time owns press_, from press through move to
 * release or letGo. A tap that ends inside emits chosen, holding still for a second starts edit
 * mode, and there a drag reorders through swipePostion. tabsList_ holds the button of slot n at
 * index n - 1, and a reorder has to change list, slot numbers and manifest together.
 */
#include "screens/home/slot_layer.h"

#include <algorithm>

#include "document/manifest_controller.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "screens/home/home_menu_style.h"
#include "screens/home/slot_button.h"

namespace zelvo {
namespace {

constexpr Duration longPressTime = 1s;
/// How near to the centre of a grid's slot a button must come to take its place.
constexpr double dropDistance = 40;
constexpr int deleteButton = 1;

bool isInside(const SlotButton& button, const TouchEvent& touch) {
  return button.touchArea().contentBounds().contains(touch.position);
}

}  // namespace

SlotLayer::SlotLayer(Frame& frame, ManifestController& document, const HomeMenuStyle& style)
    : Group(frame.stage), frame_(frame), document_(document), style_(style) {
  for (int slot = 1; slot <= style.slotCount; ++slot) {
    auto& button = add<SlotButton>(frame, style.button, document.getManifest().appColor(), slot);
    if (style.showsBackgroundPicture && document.getManifest().backgroundImage()) {
      button.setBackdrop(darkestUnderVeil);
    }
    button.setPosition(centerOf(slot));
    // The handlers hold the button and not its slot number, because the number changes when
    // buttons are reordered.
    button.onTouch([this, &button](const TouchEvent& touch) { handleTouch(button, touch); });
    button.crossTapped.connect(*this, [this, &button] { askToDelete(button); });
    tabsList_.push_back(&button);
  }
  refreshIconsAndLabels();
}

SlotButton* SlotLayer::find(int slot) const {
  return slot >= 1 && slot <= style_.slotCount ? &at(slot) : nullptr;
}

Point SlotLayer::centerOf(int slot) const {
  return style_.slotCenter(frame_.metrics, slot);
}

void SlotLayer::refreshIconsAndLabels() {
  const auto items = document_.getLabelsAndIcons();
  for (SlotButton* button : tabsList_) {
    const auto item = items.find(button->slot());
    item == items.end() ? button->clear() : button->setIconAndLabel(item->second, style_.textLimit);
  }
}

void SlotLayer::endEditMode() {
  // A second finger must not strand the button that the first is dragging.
  if (!press_) setEditing(false);
}

void SlotLayer::enableTabs(bool enabled) {
  if (!enabled && press_ && press_->button->enabled()) {
    SlotButton& pressed = *press_->button;
    // This has to happen before the buttons are disabled. The finger's last touch would no longer
    // reach handleTouch, and a press_ left behind would block later presses. There is no real
    // event to pass on, so one is made with just the finger.
    letGo(pressed, TouchEvent{.finger = press_->finger});
    showPressed(pressed, false);
    pressed.drop();
    pressed.glideTo(centerOf(pressed.slot()));
  }
  for (SlotButton* button : tabsList_) button->setEnabled(enabled);
}

void SlotLayer::setEditing(bool editing) {
  editing_ = editing;
  for (SlotButton* button : tabsList_) button->shakeIcon(editing);
}

void SlotLayer::handleTouch(SlotButton& button, const TouchEvent& touch) {
  // While press_ is set, touches of other fingers match neither branch and are dropped. A button
  // that is still shrinking back to its size can't be pressed.
  if (!press_) {
    if (touch.phase == TouchPhase::Began && !button.isLifted()) press(button, touch);
  } else if (press_->finger == touch.finger) {
    touch.isLast() ? release(button, touch) : move(button, touch);
  }
}

void SlotLayer::press(SlotButton& button, const TouchEvent& touch) {
  press_ = Press{&button, touch.finger, button.position()};
  button.touchArea().captureTouch(touch);
  showPressed(button, true);
  if (!editing_) return awaitLongPress(button, touch);
  button.toFront();
  button.lift();
}

void SlotLayer::move(SlotButton& button, const TouchEvent& touch) {
  if (editing_) {
    // Travel is added to where the button stood when it was pressed, so it keeps its distance from
    // the finger even after its slot has changed. An origin of {100, 200} and a travel of {30,
    // -10} give {130, 190}.
    const Point center = press_->origin + touch.travel();
    style_.track ? dragAlong(*style_.track, button, center.*style_.track->axis) : dragFreely(button, center);
  } else if (!isInside(button, touch)) {
    // Sliding off the button stops the count, and sliding back on starts a full second anew.
    // Movement within the button leaves a running count alone.
    longPress_.end();
  } else if (!longPress_.alive()) {
    awaitLongPress(button, touch);
  }
  showPressed(button, isInside(button, touch));
}

void SlotLayer::release(SlotButton& button, const TouchEvent& touch) {
  const bool inside = isInside(button, touch);
  letGo(button, touch);
  showPressed(button, false);
  if (inside) frame_.audioController.play(Sound::Touch);
  if (editing_) {
    button.drop();
    // The slot may have changed during the drag, so the target is the centre of the slot that the
    // button has now.
    button.glideTo(centerOf(button.slot()));
    // Called directly because showPressed would leave tabs other than the first pressed.
    for (SlotButton* each : tabsList_) each->setPressed(false);
  } else if (inside) {
    chosen.emit(button.slot());
  }
}

void SlotLayer::letGo(SlotButton& button, const TouchEvent& touch) {
  press_.reset();
  // Without this the long press could still fire after the finger has gone, and start edit mode
  // from a mere tap.
  longPress_.end();
  button.touchArea().releaseTouch(touch);
}

void SlotLayer::showPressed(SlotButton& button, bool pressed) const {
  // A press shows on any button, but a tab in slot 2 or above ignores the request to look
  // unpressed. Only slot 1 and buttons that aren't tabs go back by this way.
  if (pressed || !style_.button.isTab || button.slot() == 1) button.setPressed(pressed);
}

void SlotLayer::awaitLongPress(SlotButton& button, const TouchEvent& touch) {
  loop().after(longPress_.restart(), longPressTime, [this, &button, touch] {
    // With every slot empty there is nothing to move or delete, so the press ends with an alert,
    // and the later release of the finger does nothing because press_ is gone.
    if (std::ranges::all_of(tabsList_, &SlotButton::isEmpty)) {
      letGo(button, touch);
      button.setPressed(false);
      return frame_.showTranslatedAlert("NoItems");
    }
    setEditing(true);
    button.toFront();
    // Only a count that began with the press itself lifts the button. One that move started, after
    // the finger came back, goes into edit mode without the growth, and drop then leaves the
    // button's scale alone.
    if (touch.phase == TouchPhase::Began) button.lift();
  });
}

void SlotLayer::dragFreely(SlotButton& button, Point center) {
  button.dragTo(center);
  for (int slot = 1; slot <= style_.slotCount; ++slot) {
    // The distance is a straight line: 30 across and 20 down is about 36 and takes the slot, 30
    // and 30 is about 42 and doesn't. The search ends at the first match, since the swap changes
    // the numbers that it compares.
    if (slot != button.slot() && (centerOf(slot) - center).length() < dropDistance) {
      return swipePostion(button.slot(), slot);
    }
  }
}

void SlotLayer::dragAlong(const SlotTrack& track, SlotButton& button, double place) {
  const int slot = button.slot();
  Point center = centerOf(slot);
  // axis is a pointer to a member of Point, so one coordinate follows the finger and the other
  // stays on the slot's centre line.
  center.*track.axis = place;
  button.dragTo(center);

  const auto placeOf = [&](int other) { return centerOf(other).*track.axis; };
  // Beyond the ends of the track the button still follows the finger, but nothing changes places.
  if (place <= track.start || place >= placeOf(style_.slotCount) + track.overrun) return;
  // One neighbour is passed per touch event. With centres at 100, 200 and 300, the button of slot
  // 2 takes slot 3 once it is past 300, and slot 1 once it is below 100.
  if (slot > 1 && place < placeOf(slot - 1)) {
    swipePostion(slot, slot - 1);
  } else if (slot < style_.slotCount && place > placeOf(slot + 1)) {
    swipePostion(slot, slot + 1);
  }
}

/// The buttons in between make room, while the dragged one stays under the finger.
void SlotLayer::swipePostion(int from, int to) {
  const int step = to > from ? 1 : -1;
  // Neighbours are swapped one step at a time, so the order of the rest is kept. Moving slot 1 to
  // 3 turns A B C into B A C and then B C A; B and C get the numbers 1 and 2 and glide there, and
  // A gets 3 without a glide.
  for (int slot = from; slot != to; slot += step) {
    std::swap(tabsList_[slot - 1], tabsList_[slot + step - 1]);
    at(slot).setSlot(slot);
    at(slot).glideTo(centerOf(slot));
  }
  at(to).setSlot(to);
  document_.getManifest().moveLink(from, to);
  document_.saveManifest();
}

void SlotLayer::askToDelete(SlotButton& button) {
  const Link* link = document_.getManifest().getLink(button.slot());
  // A link may be missing or have no label, and the question is then taken from the texts that
  // don't name it.
  const std::optional<std::string> label = link ? link->label() : std::nullopt;
  TranslationsController& translations = frame_.translations;
  // Each language's own texts place the name, since its verb may stand after it („Events“ löschen?).
  const TitledText words =
      translations.getAlertTranslation(label ? "iconDeleteConfirmationNamed" : "iconDeleteConfirmation");
  const auto named = [&](const std::string& pattern) {
    return TranslationsController::fill(pattern, {}, label.value_or(""));
  };
  const Alert alert{.title = named(words.title),
                    .message = translations.join("question", named(words.description)),
                    .buttons = {frame_.trans("Delete"), frame_.trans("cancel")}};
  frame_.platform.showAlert(*this, alert, [this, &button](int answer) {
    // Answers count from 1 in the order of the alert's buttons, so Delete must stay first in that
    // list. Any other answer changes nothing.
    if (answer != deleteButton) return;
    button.puffAway();
    document_.getManifest().clearLink(button.slot());
    document_.saveManifest();
  });
}

}  // namespace zelvo
