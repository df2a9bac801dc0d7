// The editor of a screen that makes a telephone call: a keypad, with the number above it.
#pragma once

#include <string>

#include "screens/editor/template_editor.h"

namespace zelvo {

class AddressBookPicker;
class Button;

class DialEditor : public TemplateEditor {
 public:
  explicit DialEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override { reportCompleteness(); }

  void addKeypad();
  void addPrompt();
  void press(char character);
  void deleteLast();
  /// Shows the number and stores it.
  void enter(const std::string& number);
  void show(const std::string& number);

  Text& number_;
  Button& backspace_;
  AddressBookPicker& contacts_;
};

}  // namespace zelvo
