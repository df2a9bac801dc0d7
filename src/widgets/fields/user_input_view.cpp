/*
 * Holds the fields of a form, in a scroll view unless the options refuse one, and follows which of
 * them has the focus. Events from the fields arrive in `handle`, which passes them to the form's
 * own listeners first. Unless the owner handles input itself, it then records the focus, scrolls
 * the field clear of the keyboard, moves on to a neighbour or brings the form back to rest.
 */
#include "widgets/fields/user_input_view.h"

#include <algorithm>

#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "frame/touch_overlay.h"
#include "widgets/fields/text_input.h"

namespace zelvo {
namespace {

/// How much of the height that is allowed for the keyboard a field may still reach into.
constexpr double keyboardSlack = 80;
constexpr Duration slideTime = 300ms;
constexpr Duration slideStagger = 60ms;
constexpr Duration shadowFadeTime = 100ms;

// In a frame 1000 high, with a keyboard of 400 and a safe area factor of 10, this gives 1000 -
// (400 - 80 - 20) = 700.
double keyboardTop(const Frame& frame) {
  return frame.metrics.H -
         (frame.device.keyboardHeight - keyboardSlack - 2 * frame.metrics.safeAreaHeightFactor);
}

ScrollView* addScrollView(Group& form, const UserInputViewOptions& options) {
  if (options.noScrollView) return nullptr;
  auto& view = newScrollView(form, {.frame = {0, 0, options.width, options.height},
                                    .endPadding = options.bottomPadding,
                                    .locked = options.verticalScrollDisabled});
  // The content's extent, and the empty part of the form on which a touch scrolls.
  view.content().add<Rectangle>(
      {.size = {options.scrollWidth.value_or(options.width), options.scrollHeight.value_or(options.height)},
       .anchor = anchors::topLeft,
       .fill = colors::transparent});
  return &view;
}

}  // namespace

// `content_` is made from `scrollView_`, and that from `options_`, so the members must be declared
// in this order.
UserInputView::UserInputView(Frame& frame, Options options)
    : Group(frame.stage, {options.left, options.top}),
      frame_(frame),
      options_(std::move(options)),
      scrollView_(addScrollView(*this, options_)),
      content_(scrollView_ ? scrollView_->content() : add<Group>()) {
  setId(options_.id);
  stage().touched.connect(*this, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) stage().dismissKeyboard();
    return false;
  });
  if (!scrollView_) return;
  // Nothing clips the platform's control, so a field that the user has scrolled away must give it up.
  scrollView_->stopped.connect(*this, [this] {
    const TextInput* field = focusedText();
    // The centre decides: a field that is partly out of view keeps the keyboard.
    if (field && !scrollView_->contentBounds().contains(field->contentBounds().center())) dismissKeyboard();
  });
}

void UserInputView::append(InputField& field) {
  content_.insert(field);
  if (scrollView_) field.setContainer(*scrollView_);
  field.userInput.connect(*this, [this](const FieldEvent& event) { handle(event); });
  std::erase_if(fields_, [](const Weak<InputField>& each) { return !each; });
  fields_.emplace_back(field);
}

// Gives a new list of the fields that still exist, in the order they were appended, so a caller
// can walk it while `fields_` changes.
std::vector<InputField*> UserInputView::fields() const {
  std::vector<InputField*> present;
  for (const auto& field : fields_) {
    if (field) present.push_back(field.get());
  }
  return present;
}

InputField* UserInputView::getField(std::optional<int> position) const {
  if (!position) return focused_.get();
  return *position >= 1 && *position <= fieldCount() ? fields()[*position - 1] : nullptr;
}

// Without a position the last field goes, whereas `getField` then gives the focused one.
void UserInputView::removeField(std::optional<int> position) {
  InputField* field = getField(position.value_or(fieldCount()));
  if (!field) return;
  if (field == focused_.get()) endFocus();
  field->remove();
}

void UserInputView::removeAllFields() {
  while (fieldCount() > 0) removeField();
}

void UserInputView::setFieldsEnabledStatus(bool enabled) {
  for (InputField* field : fields()) field->setEnabled(enabled);
  stage().dismissKeyboard();
}

// Each field starts one content width to the right, 60 ms after the one before it. With three
// fields, the last sets off at 120 ms and is home at 420 ms.
void UserInputView::animateFieldsIn() {
  // Must come before any `x()` is read: ending the previous slide puts its unfinished fields home,
  // and `home` would otherwise be a point on their way.
  const Lifetime slide = slide_.restart();
  Duration delay = 0ms;
  for (InputField* field : fields()) {
    const double home = field->x();
    field->setX(home + contentWidth);
    Transition move = animate(*field, {.x = home, .time = slideTime, .delay = delay});
    // A slide that the next one cuts short must not leave its field astray.
    slide.onEnd(field->lifetime().guard([field, home, move]() mutable {
      if (move.isRunning()) field->setX(home);
      move.cancel();
    }));
    delay += slideStagger;
  }
}

double UserInputView::getPosition() const {
  return scrollView_ ? scrollView_->contentPosition() : 0;
}

void UserInputView::scrollToPosition(double y, Duration time) {
  if (scrollView_) scrollView_->scrollTo(y, time);
}

// Null when nothing has the focus, and also when the focused field isn't typed into, such as a
// picker cell.
TextInput* UserInputView::focusedText() const {
  return dynamic_cast<TextInput*>(focused_.get());
}

// `done` waits for the keyboard if a text field has the focus, for the shadows if only they have
// to fade, and otherwise for nothing.
void UserInputView::hideKeyboard(Lifetime lifetime, Callback done, Direction direction) {
  const bool fades = isBlueprint() && direction == Direction::Forward;
  if (TextInput* field = focusedText()) {
    if (fades) shadeFields(0, shadowFadeTime);
    return field->looseFocus(std::move(lifetime), std::move(done));
  }
  // A second request while the shadows fade has nothing more to wait for.
  if (!fades || fadeBlocker_) return callIfSet(done);
  shadeFields(0, shadowFadeTime);
  // The timer is the blocker's, so that the caller is answered even if the form goes meanwhile.
  Rectangle& blocker = addTouchBlocker(stage());
  fadeBlocker_ = blocker;
  loop().after(blocker, shadowFadeTime, [&blocker, done = guarded(lifetime, std::move(done))] {
    blocker.remove();
    done();
  });
}

// Unlike `hideKeyboard`, this doesn't block touches, and its timer hangs on the caller's lifetime.
void UserInputView::fadeBlueprintShadows(Lifetime lifetime, Callback done) {
  if (!isBlueprint()) return callIfSet(done);
  shadeFields(0, shadowFadeTime);
  if (done) loop().after(std::move(lifetime), shadowFadeTime, std::move(done));
}

void UserInputView::hideBlueprintShadows() {
  if (isBlueprint()) shadeFields(0, 0ms);
}

void UserInputView::showBlueprintShadows() {
  if (isBlueprint()) shadeFields(1, shadowFadeTime);
}

void UserInputView::shadeFields(double alpha, Duration time) {
  for (InputField* field : fields()) field->fadeBackground(alpha, time);
}

void UserInputView::dismissKeyboard() {
  stage().dismissKeyboard();
  focused_.reset();
}

void UserInputView::handle(const FieldEvent& event) {
  userInput.emit(event);
  // Checked after the emit, because a listener may have removed the form.
  if (isRemoved() || options_.ownerHandlesInput) return;
  switch (event.phase) {
    case InputPhase::Began: return begin(event.input);
    case InputPhase::Editing: return;
    case InputPhase::Submitted:
      // A listener may have moved the keyboard itself.
      if (focused_.get() == &event.input) focusNext();
      return;
    case InputPhase::Ended:
      // With `focused_` already empty, as after `dismissKeyboard`, Ended must still take down the
      // strip and scroll back. From a field that has lost the focus to another it is ignored, or
      // the form would scroll away from the new one.
      if (!focused_ || focused_.get() == &event.input) endFocus();
      return;
    case InputPhase::SteppedBack:
      if (focused_.get() == &event.input) focusPrevious();
      return;
  }
}

void UserInputView::begin(InputField& field) {
  const auto* text = dynamic_cast<TextInput*>(&field);
  // The form's listeners ran first, and may have removed the field or ended its editing.
  if (field.isRemoved() || (text && !text->isFocus())) return;
  if (!text) {
    // Done while `focused_` still names the old field, so that an Ended coming at once from it is
    // accepted.
    stage().dismissKeyboard();
  } else if (options_.dismissKeyboardOnTopHit) {
    putUpTopStrip();
  }
  if (options_.fieldReposition && field.kind() != FieldKind::ImageField) bringIntoView(field);
  focused_ = field;
}

void UserInputView::bringIntoView(const InputField& field) {
  if (!scrollView_) return;
  // Where the cell would lie with the form at rest.
  Rect cell = field.touchArea().contentBounds();
  cell.y -= getPosition();
  const double ceiling = std::max(options_.scrollTop, scrollView_->contentBounds().top());
  // The first term is how far the cell reaches below the keyboard's top, the second how far it can
  // rise before it passes the ceiling. With a keyboard top of 680 and a ceiling of 100, a cell
  // from 700 to 800 moves up by 120, but one from 150 to 800 only by 50.
  const double distance = std::min(cell.bottom() - keyboardTop(frame_), cell.top() - ceiling);
  if (distance > 0) scrollToPosition(-distance);
}

void UserInputView::focusNext() {
  const auto all = fields();
  // The focused field must be in the list, since the step past it is taken unchecked; `handle`
  // sees to that. Only the direct neighbour is tried: a locked field or a picker there closes the
  // keyboard and isn't skipped.
  const auto after = std::ranges::find(all, focused_.get()) + 1;
  auto* next = after == all.end() ? nullptr : dynamic_cast<TextInput*>(*after);
  if (options_.focusNextOnSubmit && next && !next->isLocked()) return next->setKeyboardFocus();
  stage().dismissKeyboard();
}

void UserInputView::focusPrevious() {
  const auto all = fields();
  const auto at = std::ranges::find(all, focused_.get());
  // With nothing to go back to, the keyboard stays up, unlike in `focusNext`.
  if (at == all.begin() || at == all.end()) return;
  auto* previous = dynamic_cast<TextInput*>(*std::prev(at));
  if (previous && !previous->isLocked()) previous->setKeyboardFocus();
}

void UserInputView::endFocus() {
  focused_.reset();
  topStrip_.end();
  scrollToPosition(0);
}

void UserInputView::putUpTopStrip() {
  auto& strip = stage().add<TouchOverlay>(frame_, {.box = Rect{0, 0, contentWidth, options_.scrollTop},
                                                   .onRelease = [this] { stage().dismissKeyboard(); }});
  // `restart` ends the scope of the previous strip, so going from field to field doesn't pile them
  // up.
  removeWith(topStrip_.restart(), strip);
}

}  // namespace zelvo
