// The editor of a screen that shows a bar code: its text, and its type, which sets the rules of the text.
#pragma once

#include "screens/templates/codes/code_editor.h"

namespace zelvo {

class PickerCell;
class TextField;
struct CodeType;

class BarCodeEditor final : public CodeEditor {
 public:
  explicit BarCodeEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition&) override;
  RequestParams codeParams() const override;

  TextField& addCodeField();
  PickerCell& addTypeField();
  const CodeType& type() const;

  void codeEdit(const std::string& text);
  void codetypeChange(int row);
  /// Shows the stored type, and gives the code's field its rules.
  void codetypeUpdate();

  TextField& code_;
  PickerCell& type_;
};

}  // namespace zelvo
