// The editor of the map screens. The work is done on a page of the backend, which is handed the stored state
// in its query and reports every change in the fragment of its address.
#pragma once

#include <string>
#include <string_view>

#include "screens/editor/template_editor.h"

namespace zelvo {

class EditorWebView;
class FieldValue;
struct WebEvent;

struct MapEditorOptions {
  std::string functionID;
  /// The map page, "?v=" and a number that keeps a cached copy from being used.
  std::string address;
  /// A web view that has begun to load the page already, which the editor takes in place of a new one.
  Weak<EditorWebView> webView;
};

/// For the map template, with a cache number of its own.
MapEditorOptions mapEditorOptions(const Frame& frame, std::string_view templateId);

/// A web view loading the map page of `options`, handed `state` when there is one: the options' own, or else
/// a new one in `parent`, just below the screen. `height` is the editor's. A view that has asked for that
/// very address already is left to go on loading it.
EditorWebView& preload(Frame& frame, Group& parent, const MapEditorOptions& options, double height,
                       const FieldValue& state);

class MapEditor final : public TemplateEditor {
 public:
  explicit MapEditor(const EditorContext& context, MapEditorOptions options = {});

  void decreaseHeight() override;
  void resetHeight() override;

 private:
  void enterScene(const SceneTransition&) override;
  void willExitScene(const SceneTransition&) override;

  void handle(const WebEvent& event);

  /// Its cache number is fixed for the editor's life.
  MapEditorOptions options_;
  /// Only from the end of an entry to the start of the exit.
  Weak<EditorWebView> map_;
};

}  // namespace zelvo
