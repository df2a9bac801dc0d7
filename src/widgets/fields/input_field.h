// The base of every form field: a cell with a label, a text that shows the value or a hint, and a line along
// its bottom. Its origin is the cell's top-left corner.
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/native_text.h"
#include "widgets/fields/field_options.h"

namespace zelvo {

class Image;
class InputField;
class Rectangle;
class ScrollView;
class Text;
struct Frame;

enum class FieldKind { InputField, TextField, TextBox, PickerCell, ImageField, IconField };

struct FieldEvent {
  InputPhase phase;
  InputField& input;
  FieldKind kind;
  std::string id;
  /// The field's text. A choice, a picture or an icon is read from the field: `from<IconField>()->getIcon()`.
  std::string value;
  /// While editing: the text before the change, and what was typed or pasted.
  std::string oldText;
  std::string newCharacters;

  /// Null when another kind of field sent it.
  template <class Field>
  Field* from() const {
    return dynamic_cast<Field*>(&input);
  }
};

class InputField : public Group {
 public:
  using Options = FieldOptions;

  InputField(Frame& frame, Options options, FieldKind kind = FieldKind::InputField);

  FieldKind kind() const { return kind_; }

  /// The value; never the hint.
  const std::string& getText() const { return text_; }
  /// What is drawn, which may be the hint.
  const std::string& getPlaceholderText() const;
  virtual bool isEmpty() const { return text_.empty(); }
  /// Cuts the text to the field's limit, and reports nothing.
  virtual void setText(const std::string& text);
  virtual void clear();
  void setHintText(std::string text);
  /// The keyboard for the next time that the field is typed into.
  void setInputType(InputType type) { options_.inputType = type; }

  /// Until it is unlocked, a tap runs `action` and nothing else. A locked field keeps its first action.
  void lock(Callback action = {});
  void unlock();
  bool isLocked() const { return locked_; }
  /// Touches pass through a disabled cell.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  /// A touch that slides off the field goes on as a drag of this view.
  void setContainer(ScrollView& container);

  /// As large as the cell.
  Rectangle& touchArea() const { return touchArea_; }
  Text& placeholder() const { return placeholder_; }
  /// Each is null when the field has none.
  Text* label() const { return label_; }
  Rectangle* line() const { return line_; }
  Image* background() const { return background_; }

  /// Fades the background picture, if the look names one, to `alpha` over `time`.
  void fadeBackground(double alpha, Duration time);

  Signal<const FieldEvent&> userInput;

 protected:
  /// What a tap does to an unlocked field that was given no release action.
  virtual void activate() {}
  /// What is kept of a text, and how that is drawn.
  virtual std::string limited(const std::string& text) const;
  /// What is kept of an edit that turned `before` into `text`: what the limit keeps of the edit's own
  /// characters, never of those it left in place. Once a part of a typed cluster is turned away, what is
  /// typed on that would join it goes too.
  std::string limitedEdit(const std::string& text, const std::string& before);
  virtual std::string drawn(const std::string& text) const { return text; }
  /// Draws the value or the hint, in its place.
  virtual void refresh();

  void forwardEvent(const NativeTextEvent& event);
  /// Makes a part of the field a button that hands drags on to the container.
  void makeButton(Node& part, Callback onRelease);
  bool exceedsLimit(const std::string& text) const;

  Frame& frame() const { return frame_; }
  const Options& options() const { return options_; }
  const FieldLook& look() const { return *options_.look; }
  Color valueColor() const { return look().placeholderFontColor.value_or(look().fontColor); }
  /// The placeholder's size before any shrinking.
  double valueFontSize() const { return valueFontSize_; }

  /// The box in which the placeholder lies.
  const Rect& textArea() const { return textArea_; }
  /// The text wraps in this box from now on.
  void wrapIn(const Rect& area);
  /// Moves the box in which the text lies across, for the next refresh to draw it there.
  void moveTextArea(double across) { textArea_.x += across; }
  /// Keeps the text this far from the right margin.
  void reserveAtEnd(double width);
  /// Where the text's aligned edge, or its centre, lies.
  Point textPosition() const;
  Anchor textAnchor() const;
  /// Where the drawn value stands: as the text is aligned, except that a line set to the left and running
  /// right to left starts at the right.
  Anchor drawnAnchor() const;
  void fitLabel(double maxWidth);

 private:
  void addLabel();
  void addLine();
  void takeTouches();
  void onFocusLost(const TouchEvent& touch);

  Frame& frame_;
  Options options_;
  FieldKind kind_;
  /// An edit that the limit turned away, all or in part: the text as it left it, where what it put in ends,
  /// and the cluster that was turned away as it was typed, so that what is typed on joins that.
  struct Refusal {
    std::string text;
    std::size_t at = 0;
    std::string typed;
  };
  std::optional<Refusal> refused_;
  Rectangle& touchArea_;
  Group& textWindow_;
  Text& placeholder_;
  Text* label_ = nullptr;
  Rectangle* line_ = nullptr;
  Image* background_ = nullptr;
  double valueFontSize_;
  double labelFontSize_ = 0;
  Rect textArea_;
  double reserved_ = 0;
  bool wraps_ = false;

  std::string text_;
  bool enabled_ = true;
  bool locked_ = false;
  Callback lockAction_;
  Weak<ScrollView> container_;
};

}  // namespace zelvo
