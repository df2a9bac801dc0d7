// The scene of one level of the screen editor: a bar, and under it the template picker or the editor of the
// chosen template.
#pragma once

#include "engine/scene.h"
#include "screens/editor/nav_bar.h"
#include "screens/editor/template_view_controller.h"

namespace zelvo {

class MainTemplateController;
class Rectangle;
class TemplateSelection;

struct LevelSceneParams {
  EditorAnimation animation = EditorAnimation::None;
  /// The template to edit, or the one to select in the picker. Null opens the picker on its categories.
  const TemplateEntry* entry = nullptr;
  /// The editor shows, not the picker.
  bool templateOnScreen = false;
};

struct TemplateSceneOptions {
  int level = 0;
  /// Of the link's label, in bytes.
  std::size_t labelLength = 0;
  EditorFactory makeEditor;
  IconSelectionType iconSelection = IconSelectionType::Keyboard;
};

class TemplateScene : public SceneWith<LevelSceneParams> {
 public:
  TemplateScene(Services& services, MainTemplateController& controller, const TemplateSceneOptions& options);

  void isSceneReady(Callback proceed, LeaveMode mode) { view_.isSceneReady(std::move(proceed), mode); }
  /// Shows the link's label, with this icon or else the link's own.
  void refreshBar(const std::optional<IconData>& icon = {});
  /// Keeps a picture of the screen, which stands in for it while the next level slides over. The record
  /// editor is gone by then.
  void captureScreenAsOverlay();
  /// From the templates of a category back to the categories.
  void back();
  /// Lets the editor exit and releases the back key, ahead of the change of scene.
  void leave();
  void fadeOut(Callback done);

 private:
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override { leave(); }
  void destroy() override { view_.clearTemplate(); }

  void connectBar();
  void makeRoomForIcons(bool open);
  std::string backText() const;
  void showEditor();
  void showPicker();

  Services& services_;
  Frame& frame_;
  ManifestController& manifestController_;
  MainTemplateController& controller_;
  int level_;
  IconSelectionType iconSelection_;
  double barHeight_;
  Rectangle& background_;
  Group& content_;
  TemplateSelection& picker_;
  NavBar& bar_;
  TemplateViewController view_;
  Weak<Node> capture_;
  Scope backKey_{lifetime()};
};

}  // namespace zelvo
