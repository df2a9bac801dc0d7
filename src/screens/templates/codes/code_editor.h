// The base of the editors of a QR code and a bar code. The backend draws the code's picture: a change drops
// the picture's address, and Done asks for one whenever there is none.
#pragma once

#include "account/operation.h"
#include "account/request_params.h"
#include "document/field_key.h"
#include "screens/editor/template_editor.h"

namespace zelvo {

class CodeEditor : public TemplateEditor {
 public:
  /// After a failure the user is alerted, and the screen is submitted without a picture.
  void isReadyToSubmit(Callback proceed) final;

 protected:
  CodeEditor(const EditorContext& context, Operation operation);

  /// The pairs that say what to draw.
  virtual RequestParams codeParams() const = 0;

  std::string stored(FieldKey field) const;
  /// Stores the value, and offers or withdraws Done.
  void change(FieldKey field, const std::string& value);

 private:
  void enterScene(const SceneTransition&) final { reportCompleteness(); }
  void createCloudImage(Callback done);

  Operation operation_;
};

}  // namespace zelvo
