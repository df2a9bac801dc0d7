// The editor of a screen that plays one video: a mock player with a field for the video's id.
#pragma once

#include "screens/editor/template_editor.h"

namespace zelvo {

class TextField;

class MediaEditor final : public TemplateEditor {
 public:
  explicit MediaEditor(const EditorContext& context);

  void isSceneReady(Callback proceed) override;

 private:
  void willEnterScene(const SceneTransition&) override;
  void enterScene(const SceneTransition&) override;

  TextField& addPlayer();

  TextField& field_;
};

}  // namespace zelvo
