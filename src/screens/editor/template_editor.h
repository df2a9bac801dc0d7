// The base of the editor of every template. It builds its view in its constructor, into UILayer().
//
// A level keeps its editor while the template stays the same, also for another row's screen, so an editor
// reads content() afresh whenever it enters. Its hooks always come in turn and once each: willEnterScene,
// enterScene (left out if the entry is cut short), willExitScene, didExitScene. Done is hidden at every entry
// until the editor reports that the screen is complete.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "document/manifest_controller.h"
#include "screens/stack/kestrum_scene.h"

namespace zelvo {

class ScreenEditing;

struct EditorContext {
  Services& services;
  ManifestController& manifestController;
  ScreenEditing& controller;
  const TemplateEntry& entry;
  int level = 0;
  double barHeight = 0;
};

struct EditorOptions {
  Color backgroundColor = colors::white;
  /// Gives the editor a form, to which the other three apply.
  bool userInputLayer = false;
  bool scrollEnabled = false;
  bool dismissKeyboardOnTopHit = false;
  bool fieldReposition = true;
};

class TemplateEditor : public Kestrum_Scene {
 public:
  explicit TemplateEditor(const EditorContext& context, const EditorOptions& options = {});

  /// The gate of Done, as isSceneReady is that of Close and Back. The form's keyboard has gone before either
  /// is asked. An editor that never calls `proceed` holds its level as it is.
  virtual void isReadyToSubmit(Callback proceed) { isSceneReady(std::move(proceed)); }

  /// The bar's icon panel opens and closes. A native view would cover it, and must make room.
  virtual void decreaseHeight() {}
  virtual void resetHeight() {}

 protected:
  const TemplateEntry& entry() const { return context_.entry; }
  /// 0 for a slot of the home menu.
  int level() const { return context_.level; }
  ScreenEditing& controller() const { return context_.controller; }
  ManifestController& manifestController() const { return context_.manifestController; }
  Color appColor() const { return manifestController().getManifest().appColor(); }

  /// What this editor edits, also while one of its rows is open: `content<ListTemplate>()`. In the exit hooks
  /// it may be null, because Close has dropped it by then.
  template <class Content = TemplateContent>
  std::shared_ptr<Content> content() const {
    const ManifestController& edited = manifestController();
    return edited.getLevel() > level() ? edited.getPreviousLevelTemplateData<Content>()
                                       : edited.getTemplateData<Content>();
  }

  /// Offers Done, or withdraws it.
  void reportComplete(bool complete) const;
  /// The same by whether the content is complete now.
  void reportCompleteness() const;

 private:
  EditorContext context_;
};

using EditorFactory = std::function<std::unique_ptr<TemplateEditor>(const EditorContext&)>;

}  // namespace zelvo
