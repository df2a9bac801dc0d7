// A form: a list of fields in a view that scrolls. It keeps the edited field above the keyboard, passes the
// keyboard on when the user submits, and puts it away on a touch outside. Positions count from 1.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "widgets/fields/input_field.h"

namespace zelvo {

class Rectangle;
class TextInput;

enum class FormStyle {
  Default,
  /// The fields have shadows, which fade as the keyboard goes on to what comes next.
  Blueprint,
};

struct UserInputViewOptions {
  double left = 0;
  double top = 0;
  double width = contentWidth;
  double height = 1000;
  /// The size of the content that scrolls, which is at least the form's own. It scrolls only up and down.
  std::optional<double> scrollWidth;
  std::optional<double> scrollHeight;
  double bottomPadding = 0;
  /// The band at the top of the screen, under which a field is never scrolled.
  double scrollTop = 0;
  /// The user can't scroll the form; it still makes way for the keyboard.
  bool verticalScrollDisabled = false;
  /// A plain group, which neither scrolls nor clips.
  bool noScrollView = false;
  /// A field is brought into view when its editing begins.
  bool fieldReposition = true;
  bool focusNextOnSubmit = true;
  /// While a text is edited, a release on the top band puts the keyboard away.
  bool dismissKeyboardOnTopHit = false;
  /// The form only passes its fields' events on, and leaves focus and scrolling to its owner.
  bool ownerHandlesInput = false;
  FormStyle style = FormStyle::Default;
  std::string id;
};

class UserInputView : public Group {
 public:
  using Options = UserInputViewOptions;

  explicit UserInputView(Frame& frame, Options options = {});

  /// What scrolls: the fields, and whatever else is put here.
  Group& content() const { return content_; }
  void insert(Node& node) { content_.insert(node); }

  /// Moves a field into the content, after the others. Its place there is the caller's to set.
  template <std::derived_from<InputField> Field>
  Field& addField(Field& field) {
    append(field);
    return field;
  }
  /// The last one, unless a position is given.
  void removeField(std::optional<int> position = {});
  void removeAllFields();
  int fieldCount() const { return static_cast<int>(fields().size()); }
  /// The focused one, unless a position is given. Null when there is none.
  InputField* getField(std::optional<int> position = {}) const;
  /// Also puts the keyboard away.
  void setFieldsEnabledStatus(bool enabled);
  /// The fields slide in from the right, one after another.
  void animateFieldsIn();

  /// The content's offset: 0 at rest, and negative once scrolled.
  double getPosition() const;
  void scrollToPosition(double y, Duration time = 400ms);

  bool isKeyboardFocus() const { return focusedText() != nullptr; }
  /// Where the user is going once the keyboard is away.
  enum class Direction { None, Forward, Back };
  /// Calls back when the keyboard has slid away, or at once if it wasn't up. Going forward, a blueprint form
  /// also fades its fields' shadows, and with no keyboard up it calls back when they have gone, keeping
  /// touches off the screen until then.
  void hideKeyboard(Lifetime lifetime = {}, Callback done = {}, Direction direction = Direction::None);
  void dismissKeyboard();

  // The shadows of a blueprint form's fields. In any other style there are none, and `done` is called at
  // once.
  void fadeBlueprintShadows(Lifetime lifetime, Callback done);
  void hideBlueprintShadows();
  void showBlueprintShadows();

  /// Every field's events, before the form acts on them.
  Signal<const FieldEvent&> userInput;

 private:
  void append(InputField& field);
  std::vector<InputField*> fields() const;
  TextInput* focusedText() const;

  void handle(const FieldEvent& event);
  void begin(InputField& field);
  void bringIntoView(const InputField& field);
  void focusNext();
  void focusPrevious();
  void endFocus();
  void putUpTopStrip();
  void shadeFields(double alpha, Duration time);
  bool isBlueprint() const { return options_.style == FormStyle::Blueprint; }

  Frame& frame_;
  Options options_;
  ScrollView* scrollView_;
  Group& content_;
  std::vector<Weak<InputField>> fields_;
  Weak<InputField> focused_;
  /// While the shadows fade on the way forward.
  Weak<Rectangle> fadeBlocker_;
  Scope topStrip_{lifetime()};
  Scope slide_{lifetime()};
};

}  // namespace zelvo
