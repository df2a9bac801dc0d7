// The editor of a screen that shows the QR code of a web address.
#pragma once

#include "screens/templates/codes/code_editor.h"

namespace zelvo {

class TextField;

class QrCodeEditor final : public CodeEditor {
 public:
  explicit QrCodeEditor(const EditorContext& context);

 private:
  void willEnterScene(const SceneTransition&) override;
  RequestParams codeParams() const override { return {{"url", stored(FieldKey::Code)}}; }

  TextField& addField();

  TextField& field_;
};

}  // namespace zelvo
