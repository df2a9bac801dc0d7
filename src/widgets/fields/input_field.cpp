/*
 * Lays out and draws one form cell, and turns touches and edits into callbacks and events. The
 * constructor fills in the options, fits the label, and gives the text the room that is left. A
 * change of value, hint or lock ends in refresh(), which draws anew from the stored state. Touches
 * pass the enabled and locked checks before they reach the caller's actions. limitedEdit()
 * remembers between calls what it last turned away, so it needs the edits in the order they were
 * typed.
 */
#include "widgets/fields/input_field.h"

#include <algorithm>

#include "base/text.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double rowHeight = 90;
constexpr double boxHeight = 280;
/// Of the room between the margins.
constexpr double largestLabelShare = 0.55;
/// A text that must shrink below this share of its size to fit is clipped instead.
constexpr double smallestTextShare = 0.55;
/// Lets the parts of letters that overhang their box show.
constexpr double overhang = 3;
/// Where a mask of the text lies, from the cell's centre.
constexpr Point maskOffset{20, 0};

// Leaves both `look` and `cellHeight` set, which the constructor and look() rely on when they
// dereference them unchecked.
FieldOptions withDefaults(FieldOptions options, FieldKind kind) {
  if (!options.look) options.look = FieldLook{};
  if (!options.cellHeight) options.cellHeight = kind == FieldKind::TextBox ? boxHeight : rowHeight;
  return options;
}

double middleOf(double height, double cellHeight, const FieldLook& look) {
  // In a cell 90 high, a text 30 high with a bottom margin of 10 is centred at 90 - 10 - 15 = 65,
  // or at 45 when it isn't bottom aligned.
  return look.bottomAligned ? cellHeight - look.marginBottom - height / 2 : cellHeight / 2;
}

}  // namespace

InputField::InputField(Frame& frame, Options options, FieldKind kind)
    : Group(frame.stage),
      frame_(frame),
      options_(withDefaults(std::move(options), kind)),
      kind_(kind),
      touchArea_(addTouchArea(
          *this, {.size = {options_.cellWidth, *options_.cellHeight}, .anchor = anchors::topLeft})),
      textWindow_(add<Group>()),
      placeholder_(textWindow_.add<Text>({.font = look().placeholderFontStyle.value_or(look().fontStyle),
                                          .size = look().placeholderFontSize.value_or(look().fontSize),
                                          .align = look().placeholderAlign})),
      valueFontSize_(placeholder_.fontSize()),
      text_(options_.placeholderText) {
  setId(options_.id);
  placeholder_.setAlpha(look().placeholderOpacity);
  if (!options_.mask.empty()) {
    textWindow_.setMask(Mask{.picture = options_.mask, .at = touchArea_.bounds().center() + maskOffset});
  }
  if (!look().backgroundImage.empty()) {
    background_ =
        &add<Image>({.file = look().backgroundImage, .size = touchArea_.size(), .anchor = anchors::topLeft});
    // It is added after the touch area and the text, so it would otherwise cover them.
    background_->toBack();
  }
  if (!options_.labelText.empty()) addLabel();
  if (look().lineHeight) addLine();
  takeTouches();

  // Needs the label fitted and placed already. In a cell 600 wide, a label ending at 200 with a
  // placeholder margin of 10 starts the text at 210, and a right margin of 20 leaves it 370.
  const double left = label_ ? label_->bounds().right() + look().placeholderMargin : look().marginLeft;
  const Size size = look().placeholderSize.value_or(
      Size{touchArea_.width() - look().marginRight - left, valueFontSize_ * Typesetter::lineSpacing});
  const double middle = middleOf(size.height, touchArea_.height(), look()) - look().placeholderLift;
  textArea_ = {left, middle - size.height / 2, size.width, size.height};
  wraps_ = look().placeholderSize.has_value();
  // Overrides of refresh() and drawn() don't run during construction, so a subclass that draws its
  // value differently has to refresh once it is built itself.
  InputField::refresh();
}

void InputField::addLabel() {
  label_ = &add<Text>({.text = options_.labelText,
                       .font = look().labelFontStyle.value_or(look().fontStyle),
                       .size = look().labelFontSize.value_or(look().fontSize),
                       .anchor = anchors::left,
                       .fill = look().labelFontColor.value_or(look().fontColor)});
  labelFontSize_ = label_->fontSize();
  // With a cell 600 wide and margins of 20, the label may take 560 * 0.55 = 308.
  fitLabel((touchArea_.width() - look().marginLeft - look().marginRight) * largestLabelShare);
  label_->setPosition({look().marginLeft, middleOf(label_->height(), touchArea_.height(), look())});
}

void InputField::fitLabel(double maxWidth) {
  // Starts from the label's first size, not its present one, so that repeated fits don't shrink it
  // step by step.
  fitText(*label_, labelFontSize_, maxWidth);
}

void InputField::addLine() {
  line_ =
      &add<Rectangle>({.size = {touchArea_.width() - look().lineMarginLeft, *look().lineHeight},
                       .at = {look().lineMarginLeft, touchArea_.height()},
                       .anchor = anchors::bottomLeft,
                       .fill = look().lineColor.value_or(look().labelFontColor.value_or(look().fontColor))});
  line_->setAlpha(look().lineAlpha);
}

void InputField::takeTouches() {
  Weak<Node> over;
  if (look().overColor) {
    over = add<Rectangle>({.size = touchArea_.size(), .anchor = anchors::topLeft, .fill = *look().overColor});
  }
  const auto press = [this](const TouchEvent&) {
    if (!locked_) callIfSet(options_.onPress);
  };
  const auto release = [this] {
    // A copy, because the action may unlock the field.
    if (locked_) return callIfSet(Callback(lockAction_));
    options_.onRelease ? options_.onRelease() : activate();
  };
  // `isEnabled` is asked through a function, so setEnabled() takes effect without connecting the
  // touches again.
  buttonTouchHandle(frame_, touchArea_,
                    {.over = over,
                     .isEnabled = [this] { return enabled_; },
                     .onPress = press,
                     .onFocusLost = [this](const TouchEvent& touch) { onFocusLost(touch); },
                     .onRelease = release});
  touchArea_.tapped.connect(*this, [this](const TapEvent&) { return enabled_; });
}

void InputField::fadeBackground(double alpha, Duration time) {
  if (!background_) return;
  // An earlier fade would otherwise go on changing the alpha against the new one.
  background_->cancelTransitions();
  if (time <= 0ms) return background_->setAlpha(alpha);
  animate(*background_, {.alpha = alpha, .time = time});
}

// Looks at neither enabled_ nor locked_, so `onRelease` must check them where they matter.
void InputField::makeButton(Node& part, Callback onRelease) {
  buttonTouchHandle(frame_, part,
                    {.onFocusLost = [this](const TouchEvent& touch) { onFocusLost(touch); },
                     .onRelease = std::move(onRelease)});
}

void InputField::setContainer(ScrollView& container) {
  container_ = container;
}

void InputField::onFocusLost(const TouchEvent& touch) {
  // The container is held weakly: once it is gone, or if none was set, the drag isn't handed on.
  if (container_) container_->takeFocus(touch);
}

const std::string& InputField::getPlaceholderText() const {
  return placeholder_.text();
}

void InputField::setText(const std::string& text) {
  text_ = limited(text);
  refresh();
}

void InputField::clear() {
  text_.clear();
  refresh();
}

void InputField::setHintText(std::string text) {
  options_.hintText = std::move(text);
  refresh();
}

void InputField::lock(Callback action) {
  if (std::exchange(locked_, true)) return;
  lockAction_ = std::move(action);
  // A locked text field no longer counts as editable, so its text may now be shrunk to fit.
  refresh();
}

void InputField::unlock() {
  if (!std::exchange(locked_, false)) return;
  lockAction_ = {};
  refresh();
}

bool InputField::exceedsLimit(const std::string& text) const {
  // The limit counts bytes, not characters, and ignores spaces at the ends: with a limit of 5, "
  // hello " passes.
  return options_.charSize && trim(text).size() > *options_.charSize;
}

std::string InputField::limited(const std::string& text) const {
  // With `unlimittedChar` the whole text is kept, while exceedsLimit() still tells that it is too
  // long.
  return exceedsLimit(text) && !options_.unlimittedChar ? cutToBytes(text, *options_.charSize) : text;
}

// Compares the two texts to find the inserted range, then cuts only that. With a limit of 5,
// putting "XYZ" into the middle of "abde" gives "abXYZde", a range from 2 to 5 and a tail of 2. If
// "abXde" is kept, `end` is 5 - 2 = 3, and the refusal records position 3 and "YZ".
std::string InputField::limitedEdit(const std::string& text, const std::string& before) {
  const auto [from, to] = insertionOf(before, text);
  // The refusal still counts only if the text is unchanged since and the new characters go in
  // exactly where the refused ones would have stood.
  const bool typedOn =
      refused_ && refused_->text == before && text.size() > before.size() && from == refused_->at;
  if (typedOn) {
    // What is typed a character at a time after one that was turned away, such as a skin tone after its hand
    // or the rest of a family after its first joiner, would join the cluster that was turned away, not the
    // character before it.
    std::string typed = refused_->typed + text.substr(from, to - from);
    if (joinsTheClusterBefore(typed, refused_->typed.size()) || joinsTheClusterBefore(text, from)) {
      // The refused cluster grows with each part, so the next one is tested against all that was
      // typed.
      refused_->typed = std::move(typed);
      return before;
    }
  }
  std::string kept = limited(text);
  // Needs a `charSize`. The base limited() changes a text only when one is set, and an override
  // has to keep to that.
  if (kept != text) kept = fitEdit(before, text, *options_.charSize);
  refused_.reset();
  const std::size_t tail = text.size() - to;
  // Nothing was turned away, or what is kept is shorter than the tail, where the subtraction below
  // would wrap around.
  if (kept == text || kept.size() < tail) return kept;
  // What is kept of the text before `end` is as the edit left it, and what was turned away followed; its
  // cluster, as typed, begins at `joined`, which is before `end` where a letter stayed without its marks.
  const std::size_t end = kept.size() - tail;
  // What is kept isn't the start of the edited text plus its tail, so there is no place at which
  // to record a refusal.
  if (end > to || text.compare(0, end, kept, 0, end) != 0) return kept;
  const std::size_t joined = joinsTheClusterBefore(text, end) ? clusterStart(text, end) : end;
  refused_ = Refusal{.text = kept, .at = end, .typed = text.substr(joined, to - joined)};
  return kept;
}

void InputField::forwardEvent(const NativeTextEvent& event) {
  // Sends text_ as it stands, so the new value must be stored before this is called.
  userInput.emit({event.phase, *this, kind_, id(), text_, event.oldText, event.newCharacters});
}

void InputField::wrapIn(const Rect& area) {
  textArea_ = area;
  wraps_ = true;
  refresh();
}

void InputField::reserveAtEnd(double width) {
  // Takes off only the difference from the last reserve. A width of 300 becomes 260 after
  // reserving 40, then 240 after reserving 60, and the same width twice changes nothing.
  textArea_.width -= width - std::exchange(reserved_, width);
  refresh();
}

Anchor InputField::textAnchor() const {
  switch (look().placeholderAlign) {
    case Align::Left: return anchors::left;
    case Align::Center: return anchors::center;
    case Align::Right: return anchors::right;
  }
  return anchors::left;
}

Point InputField::textPosition() const {
  Point position = textArea_.at(textAnchor());
  // A centred line is centred in the cell less the reserve, not in what the label leaves: a cell
  // of 600 with 40 reserved gives 280.
  if (look().placeholderAlign == Align::Center && !wraps_) position.x = (touchArea_.width() - reserved_) / 2;
  return position;
}

Anchor InputField::drawnAnchor() const {
  // A line set to the left starts where its value runs from, as a box's paragraphs and the control do.
  const bool startsAtTheRight =
      look().placeholderAlign == Align::Left && !wraps_ && !text_.empty() && runsRightToLeft(drawn(text_));
  return startsAtTheRight ? anchors::right : textAnchor();
}

void InputField::refresh() {
  placeholder_.setText(text_.empty() ? options_.hintText : drawn(text_));
  placeholder_.setFill(text_.empty() ? look().hintFontColor : valueColor());
  // Back to full size before any fitting, so a short text regains what a longer one lost.
  placeholder_.setFontSize(valueFontSize_);
  // A value that can be edited keeps its size, so that it doesn't jump when the control takes its place.
  const bool canBeEdited = kind_ == FieldKind::TextField && !locked_ && !text_.empty();
  if (wraps_) {
    placeholder_.setSize(textArea_.size());
  } else if (!canBeEdited) {
    // In an area 200 wide, a text of 300 could go down to 165, so it shrinks to 200 and fits. One
    // of 500 stops at 275, and the clip below cuts the rest.
    stringFontSize(placeholder_, std::max(textArea_.width, placeholder_.width() * smallestTextShare));
  }
  const Anchor anchor = drawnAnchor();
  placeholder_.setAnchor(anchor);
  // textPosition() answers for the look's own alignment, so a line that starts at the right takes
  // its point from the box instead.
  placeholder_.setPosition(anchor == textAnchor() ? textPosition() : textArea_.at(anchor));
  textWindow_.setClip(textArea_.grown(overhang));
}

}  // namespace zelvo
