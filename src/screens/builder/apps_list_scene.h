// The first scene of the builder's stack: the user's apps, newest first, over an options panel. It slides
// off to the left, with its bar, when the wizard takes over, and its rows drop in when it returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/stack/kestrum_scene.h"

namespace zelvo {

class App;
class AppsTableViewCell;
class KSOptionsPanel;
class TableRow;
class TableViewWithRefresh;
class Text;
struct RowEvent;

class AppsListScene : public Kestrum_Scene {
 public:
  static constexpr double shadowWidth = 34;
  /// How far the list slides to be out of sight, shadow and all.
  static constexpr double slideDistance = contentWidth + shadowWidth;

  /// `bars` slides along with the list, and must last as long.
  AppsListScene(Services& services, Node& bars);

  /// Brings the list into step with the backend, and then draws the rows again.
  /// `done` doesn't wait for the rows.
  void synchronise(Callback done = {});
  /// Builds everything again that has a text.
  void updateRows();
  void openServices(const std::string& url);

  void isSceneReady(Callback proceed) override;

  Signal<App&> appSelected;

 private:
  struct Row {
    Weak<App> app;
    /// While the row is in view.
    Weak<AppsTableViewCell> cell;
  };

  void willEnterScene(const SceneTransition& transition) override;
  void enterScene(const SceneTransition& transition) override;
  void didExitScene(const SceneTransition& transition) override;

  TableViewWithRefresh& addTable();
  KSOptionsPanel& addPanel();
  void slideTo(double x, Duration time, Duration delay = 0ms);
  void drop();
  void playTutorial();

  void fillRows();
  void renderRow(TableRow& tableRow);
  void handleRowTouch(const RowEvent& event);
  void askToDelete(const Row& row);

  Node& bars_;
  TableViewWithRefresh& table_;
  Text& emptyHint_;
  KSOptionsPanel* panel_;
  Weak<Group> coachMarks_;
  /// The apps as they stood when the rows were made. An upload may have sorted the list since.
  std::vector<Row> rows_;
};

}  // namespace zelvo
