// The editor of a screen that opens an e-mail, ready to send: its recipients, its subject and its text.
#pragma once

#include "screens/templates/actions/form_editor.h"

namespace zelvo {

class EmailEditor : public FormEditor {
 public:
  explicit EmailEditor(const EditorContext& context);

 private:
  void enterScene(const SceneTransition& transition) override;

  /// Under the fields that are there.
  void addLine(FieldKey key, InputType inputType);
  void addContactButtons();
};

}  // namespace zelvo
