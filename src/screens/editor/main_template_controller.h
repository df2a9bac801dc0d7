// Opens the editor of one screen of the app, moves between its levels and returns to the builder. What is
// being edited, and how deep, is the ManifestController's to know; this turns that into changes of scene.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "screens/editor/nav_bar.h"
#include "screens/editor/screen_editing.h"
#include "screens/editor/template_editor.h"

namespace zelvo {

class HomeScreenController;
class TemplateScene;
struct LevelSceneParams;

/// A scene that is made anew in place, with the new parameters, when a change of scene goes to it while it
/// is shown, and not only shown again. No scene of the app asks for that, so every change passes through
/// the controller's wrapper unchanged.
class RecreatedOnReentry {
 public:
  virtual ~RecreatedOnReentry() = default;
};

class MainTemplateController final : public ScreenEditing {
 public:
  MainTemplateController(Services& services, HomeScreenController& homeScreen, EditorFactory makeEditor,
                         IconSelectionType iconSelection = IconSelectionType::Keyboard);

  // For the builder, once it has selected a slot.

  /// Makes the current level's scene ahead of its showing.
  void loadTemplate();
  /// Enters the current level: the link's editor, or the picker when it has no template that is known.
  void showTemplate();

  // For the bar.

  /// False when the link lacks its label. The home screen is revealed from `at`.
  bool navBarDoneClick(Point at);
  /// Close, Back and the back key: from an editor to its category, on to the categories, and out.
  void navBarCloseClick();
  void setLinkLabel(const std::string& label);
  void setLinkIcon(const std::optional<IconData>& icon);
  /// The link whose icon and label the bar shows: that of the list, while one of its rows is open.
  std::shared_ptr<Link> shownLink() const;

  // For the picker.

  /// Lends the template's icon to the bar while the link has none.
  void templatePreSelected(const TemplateEntry& entry);
  void mainTemplateSelected(const TemplateEntry& entry);

  void newRow() override;
  void rowSelected(int row) override;
  void submitRow() override;
  void discardRowChanges() override;
  void openNestedScreen() override { showTemplate(); }

 private:
  /// Throws when no level is on the screen.
  TemplateScene& currentScene() const;
  void goToLevel(int level, const LevelSceneParams& params);
  void submit(Point at);
  void close();

  void showListOverlay(bool slidesIn);
  void hideListOverlay();
  void listBack();

  /// Through a circle that grows from that point, or with none by zooming out onto the slot.
  void returnToWizard(std::optional<Point> revealFrom);
  void clearScenes();

  Services& services_;
  Frame& frame_;
  ManifestController& manifestController_;
  HomeScreenController& homeScreen_;
  EditorFactory makeEditor_;
  IconSelectionType iconSelection_;
  /// How many levels have a scene.
  int levels_ = 0;
  /// Of the latest Done or Close that waits for an editor's consent.
  Scope leaving_;
  Scope scope_;
};

}  // namespace zelvo
