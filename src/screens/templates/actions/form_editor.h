// The base of the editors that are a form of texts. Each field's id is the key under which it is stored.
#pragma once

#include <set>
#include <string>

#include "document/field_key.h"
#include "screens/editor/template_editor.h"
#include "widgets/fields/field_options.h"

namespace zelvo {

struct FieldEvent;

class FormEditor : public TemplateEditor {
 protected:
  explicit FormEditor(const EditorContext& context);

  /// Dark text on a line, as in the phone's own message screens.
  static FieldLook messageLook(double fontSize);

  UserInputView& form() const { return *userInputLayer(); }
  /// Stores the text and reports whether the screen is complete. False when the text was refused.
  bool store(FieldKey field, const std::string& text);
  /// Shows in every field what the content holds, in place of any text that was refused.
  void fillFields();

  void willEnterScene(const SceneTransition&) override { fillFields(); }
  void enterScene(const SceneTransition&) override { reportCompleteness(); }

 private:
  void handle(const FieldEvent& event);

  /// The fields that show a text which couldn't be stored.
  std::set<FieldKey> refused_;
};

}  // namespace zelvo
