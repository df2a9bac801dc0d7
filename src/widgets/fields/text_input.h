// What the fields that are typed into have in common. At rest they only draw their text: the platform's
// control is made on a tap, lies exactly over that text, and is removed when editing ends.
#pragma once

#include <string>

#include "widgets/fields/input_field.h"

namespace zelvo {

class TextInput : public InputField {
 public:
  /// Starts editing, unless the field is locked.
  void setKeyboardFocus();
  /// Ends editing, and keeps touches off the screen while the keyboard slides away. `done` is called after
  /// that, or at once if the field wasn't being edited.
  void looseFocus(Lifetime lifetime = {}, Callback done = {});
  bool isFocus() const { return static_cast<bool>(textField_); }

  /// Takes a text as if it had been typed, through the filters, but reports nothing.
  void setPlaceHolderText(const std::string& text) { setText(filtered(text, {})); }
  /// While the field is edited, these change the control's text too.
  void setText(const std::string& text) override;
  void clear() override { setText({}); }

  /// What the field does with its control's events, unless its options name a listener of their own.
  void handleInput(const NativeTextEvent& event) { handle(event); }

  /// Null at rest.
  NativeText* textField() const { return textField_.get(); }
  /// Null when the look names none.
  Group* clearButton() const { return clearButton_; }

 protected:
  TextInput(Frame& frame, Options options, FieldKind kind);

  /// What is let through of the control's text, which was `before` until now.
  virtual std::string filtered(std::string text, const std::string& before) const = 0;
  virtual void handle(const NativeTextEvent& event);
  void refresh() override;

  /// The room that the clear button takes from the text.
  double clearButtonRoom() const;

 private:
  void activate() override { setKeyboardFocus(); }
  void addClearButton();
  void onClearButtonRelease();
  NativeText& createInputField();
  void alignField();
  /// What the platform's own control needs to set its text where the drawn one lies: zero on the desktop.
  Point controlOffset() const;
  Size controlGrowth() const;

  Group* clearButton_ = nullptr;
  Weak<NativeText> textField_;
  Scope back_{lifetime()};
};

}  // namespace zelvo
