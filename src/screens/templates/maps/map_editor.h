// The editor of the map screens. The work is done on a page of the backend, which is handed the stored state
// in its query and reports every change in the fragment of its address.
#pragma once

#include <string>

#include "screens/editor/template_editor.h"

namespace zelvo {

class EditorWebView;
struct WebEvent;

class MapEditor final : public TemplateEditor {
 public:
  explicit MapEditor(const EditorContext& context);

  void decreaseHeight() override;
  void resetHeight() override;

 private:
  void enterScene(const SceneTransition&) override;
  void willExitScene(const SceneTransition&) override;

  std::string pageAddress() const;
  void handle(const WebEvent& event);

  /// Keeps a cached copy of the page from being used.
  int cacheNumber_;
  /// Only from the end of an entry to the start of the exit.
  Weak<EditorWebView> map_;
};

}  // namespace zelvo
