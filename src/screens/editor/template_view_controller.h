// Holds the editor of one level, takes it through its hooks and moves it on and off the screen.
#pragma once

#include "engine/transition.h"
#include "screens/editor/editor_motion.h"
#include "screens/editor/template_editor.h"

namespace zelvo {

enum class LeaveMode { Close, Submit };

class TemplateViewController {
 public:
  /// The editors go into `parent`.
  TemplateViewController(Frame& frame, Group& parent, EditorFactory makeEditor);

  /// Keeps the loaded editor when it is that template's. A new one stays hidden until it is shown.
  void loadTemplate(const EditorContext& context);
  void clearTemplate();

  /// The zooms start from `thumbnail` and end on it. An editor that comes from the right has entered only
  /// when enterScene() is called; `done` follows the other animations.
  void showTemplate(EditorAnimation animation, Node* thumbnail, Callback done = {});
  /// The editor stays loaded.
  void hideTemplate(EditorAnimation animation, Node* thumbnail);

  /// Each runs the editor's hook only if it is due, so asking twice does no harm.
  void enterScene();
  void exitScene();
  void didExitScene();

  /// Asks the editor on screen whether it may be left; with none, `proceed` is called at once. Of two
  /// questions asked while the keyboard goes, only the later is put to the editor.
  void isSceneReady(Callback proceed, LeaveMode mode);
  void decreaseWebViewHeight();
  void resetWebView();

 private:
  enum class State { Away, Entering, Shown, Leaving };

  SceneTransition transition(SceneTransition::Direction direction, SceneTransition::Phase phase) const;
  Point home() const;
  /// Where the editor stands, and how large, when it covers the thumbnail.
  Step poseOver(const Node& thumbnail) const;
  void zoomIn(Node& thumbnail, Callback done);
  void zoomOut(Node& thumbnail, Callback done);
  /// Holds back touches and the back key until the answer, which goes on to `done`, is called.
  Callback blockingUntil(Callback done);

  Frame& frame_;
  Group& parent_;
  EditorFactory makeEditor_;
  Weak<TemplateEditor> editor_;
  State state_ = State::Away;
  /// The question waiting for the keyboard to go. The next question replaces it, and leaving drops it.
  Scope asking_;
};

}  // namespace zelvo
