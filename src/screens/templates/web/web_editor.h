// The editor of the screens that take one address, account name or user id: a field, and under it a preview
// of what the value gives, or a tip while there is none.
#pragma once

#include "screens/editor/template_editor.h"
#include "screens/templates/web/web_editor_options.h"

namespace zelvo {

class Button;
class EditorWebView;
class TextField;
struct FieldEvent;
struct PutResult;

class WebEditor final : public TemplateEditor {
 public:
  /// For a web page or a feed, as the context's template says.
  explicit WebEditor(const EditorContext& context);

  void isSceneReady(Callback proceed) override;
  void decreaseHeight() override;
  void resetHeight() override;

 private:
  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override;
  void willExitScene(const SceneTransition&) override;

  TextField& addField();
  void addSignUpBand();
  void openSignUp();

  void handle(const FieldEvent& event);
  PutResult store(const std::string& value);
  void showTip();
  void loadPreview();
  /// The web view lies over all that is drawn, so it steps aside for whatever else needs the screen.
  void setPreviewShown(bool shown);

  WebEditorOptions options_;
  TextField& field_;
  Weak<Button> signUpButton_;
  /// Only from the end of an entry to the start of the exit.
  Weak<EditorWebView> preview_;
  std::string lastAddress_;
};

}  // namespace zelvo
