// A real text field or text box of the platform, with its keyboard, input methods and clipboard. It has no
// frame, background or padding: its text lies where a Text of the same font and box would.
#pragma once

#include <string>

#include "engine/native_view.h"

namespace zelvo {

struct NativeTextOptions {
  std::string text;
  /// One line is centred in the box; several start at its top.
  bool multiline = false;
  std::string font;
  double fontSize = 28;
  Align align = Align::Left;
  InputType inputType = InputType::Default;
  bool secure = false;
  bool editable = true;
  Size size;
  Point at;
  Anchor anchor = anchors::center;
  /// The colour of the text.
  Color fill = colors::black;
  std::string id;
};

/// SteppedBack asks for the field before this one, which a computer's keyboard does with Shift+Tab.
enum class InputPhase { Began, Editing, Submitted, Ended, SteppedBack };

struct NativeTextEvent {
  InputPhase phase = InputPhase::Began;
  /// While editing: the text before the change, and what was typed or pasted. In a text box the return key
  /// is the new character "\n", not a submission.
  std::string oldText;
  std::string newCharacters;
};

class NativeText final : public NativeView {
 public:
  using Options = NativeTextOptions;

  NativeText(Stage& stage, const Options& options);

  const std::string& text() const { return text_; }
  /// Reports nothing.
  void setText(std::string text);
  bool isSecure() const { return secure_; }

  /// Takes the keyboard. The control that had it reports Ended, and then this one Began, before this
  /// returns. A control that is removed while it has the keyboard reports nothing more.
  void focus();
  bool hasFocus() const;

  Signal<const NativeTextEvent&> userInput;

 private:
  friend class Stage;

  TextControl& makeControl(const Options& options);
  void takeEdit();
  void endEditing();

  std::string text_;
  bool secure_;
  TextControl& control_;
};

}  // namespace zelvo
