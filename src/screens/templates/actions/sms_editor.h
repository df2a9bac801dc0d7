// The editor of a screen that sends a text message. It looks like a new message, and asks for the number.
#pragma once

#include "screens/templates/actions/form_editor.h"

namespace zelvo {

class AddressBookPicker;
class TextField;

class SmsEditor : public FormEditor {
 public:
  explicit SmsEditor(const EditorContext& context);

 private:
  void enterScene(const SceneTransition& transition) override;
  /// Makes way for the keyboard, or takes its room back.
  void followFocus();

  TextField* number_;
  AddressBookPicker* contacts_;
  Node* messageBar_;
};

}  // namespace zelvo
