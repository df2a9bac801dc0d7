/*
 * Lists the account's apps in a table, from which one can be selected or, after a swipe and a
 * question, deleted. The bars and the static layer slide in together from the left, and the table
 * then drops from above the screen; leaving the scene puts all of them back at their starting
 * places. rows_ runs parallel to the table's rows and is rebuilt with them by fillRows(), which
 * follows every entry, synchronisation and deletion. The tutorial is tried whenever the table has
 * landed or the panel has closed.
 */
#include "screens/builder/apps_list_scene.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/tutorial.h"
#include "screens/builder/apps_options_panel.h"
#include "screens/builder/apps_table_view_cell.h"
#include "screens/stack/services.h"
#include "screens/stack/wizard_steps.h"
#include "widgets/tables/table_view_with_refresh.h"

namespace zelvo {
namespace {

constexpr double optionsBarRoom = 36;
constexpr double friction = 0.9;
constexpr double maxVelocity = 2;
constexpr double panelHop = 20;
constexpr Duration slideTime = 500ms;
constexpr Duration dropTime = 800ms;
constexpr Duration dropDelay = 50ms;
constexpr int yesButton = 1;

constexpr double hintSize = 36;
constexpr double hintWidth = 480;
constexpr double hintY = 280;
constexpr Color hintColor = Color::grey(0.4);

}  // namespace

// table_ has to come before emptyHint_, which is added to it and so moves along with it.
AppsListScene::AppsListScene(Services& services, Node& bars)
    : Kestrum_Scene(services, {.id = stepIds::appsList, .dummyOptionsBar = false}),
      bars_(bars),
      table_(addTable()),
      emptyHint_(table_.add<Text>({.font = FONT9,
                                   .size = hintSize,
                                   .width = hintWidth,
                                   .align = Align::Center,
                                   .at = {Metrics::w, hintY},
                                   .fill = hintColor})),
      panel_(&addPanel()) {
  const Metrics& metrics = frame().metrics;
  const Rect sheet{0, -barHeight(), metrics.W, metrics.H};
  UIStaticLayer().add<Rectangle>({.size = sheet.size(), .at = sheet.center()}).toBack();
  // The image is mirrored by the negative scale. Its centre lies half its width past the sheet's
  // right edge, so the shadow starts where the sheet ends.
  UIStaticLayer()
      .add<Image>({.file = "assets/images/leftPanelVShadow.png",
                   .size = Size{shadowWidth, metrics.H},
                   .at = sheet.at(anchors::right) + Point{shadowWidth / 2, 0}})
      .setScale(-1, 1);
  optionsBarLayer().setVisible(true);

  table_.rowTouched.connect(*this, [this](const RowEvent& event) { handleRowTouch(event); });
  table_.synchronizing.connect(*this, [this] { synchronise(); });
}

TableViewWithRefresh& AppsListScene::addTable() {
  const Metrics& metrics = frame().metrics;
  const double height =
      metrics.H - metrics.TOTALBARWITHSAFEAREA - optionsBarRoom - metrics.androidBottomSoftNavBarHeight;
  // The table starts a whole screen height up, out of sight, which is where drop() picks it up.
  return UIStaticLayer().add<TableViewWithRefresh>(
      frame(), {.scroll = {.frame = {0, -metrics.H, metrics.W, height},
                           .friction = friction,
                           .maxVelocity = maxVelocity,
                           .id = "apps"},
                .onRowRender = [this](TableRow& row) { renderRow(row); }});
}

KSOptionsPanel& AppsListScene::addPanel() {
  auto& panel = optionsBarLayer().add<KSOptionsPanel>(frame());
  panel.closed.connect(panel, [this] { playTutorial(); });
  return panel;
}

// The pull on the table calls this without a callback, hence callIfSet. The rows are refilled
// through table_.done() rather than directly, so that the table can finish its refresh.
void AppsListScene::synchronise(Callback done) {
  services().account.APPSLIST.synchronise(*this, [this, done = std::move(done)] {
    table_.done([this] { fillRows(); });
    callIfSet(done);
  });
}

void AppsListScene::updateRows() {
  // The pointer is replaced right after the old panel is removed, because the other methods use it
  // unchecked.
  panel_->remove();
  panel_ = &addPanel();
  fillRows();
}

void AppsListScene::openServices(const std::string& url) {
  // The page would hide the coach marks, so they wait until it has closed.
  if (coachMarks_) {
    coachMarks_->remove();
    // Resets the tutorial's state for this screen. When the panel closes, its signal calls
    // playTutorial(), which can then show the marks again.
    frame().tutorial.setScreenState(stepIds::appsList, false);
  }
  panel_->openServices(url);
}

// Slides everything out to the left and lets the caller go on at 250 ms, halfway through, so that
// the change of scene overlaps the movement.
void AppsListScene::isSceneReady(Callback proceed) {
  slideTo(-slideDistance, slideTime);
  loop().after(*this, slideTime / 2, std::move(proceed));
}

void AppsListScene::willEnterScene(const SceneTransition& transition) {
  // Without a transition the table is set to its final height here, because enterScene() then
  // skips drop(). If the other scene is this one, nothing slides and the rows are merely refilled.
  if (transition.otherScene != this && transition.avoidTransition) {
    slideTo(0, 0ms);
    table_.setY(frame().metrics.halfSafeAreaHeightFactor);
  } else if (transition.otherScene != this) {
    slideTo(0, slideTime, slideTime / 2);
  }
  fillRows();
}

// Only a transition of type Start makes the options bar hop first, up by 20 and back, with the
// table dropping when it has landed. Any other animated entry drops the table at once.
void AppsListScene::enterScene(const SceneTransition& transition) {
  if (transition.avoidTransition) return playTutorial();
  if (transition.type != SceneTransition::Type::Start) return drop();
  fillRows();
  animate(optionsBarLayer(), {{.y = -panelHop, .time = 200ms, .delay = 50ms}, {.y = 0, .time = 100ms}},
          Easing::InOutQuad, [this] { drop(); });
}

void AppsListScene::didExitScene(const SceneTransition& transition) {
  if (transition.finalScene == this) return;
  // Transitions are cancelled before positions are set, as one still running would move the layer
  // away again. The table ends at -H, ready for the next drop.
  optionsBarLayer().cancelTransitions();
  optionsBarLayer().setY(0);
  panel_->reset();
  table_.cancelTransitions();
  table_.deleteAllRows();
  table_.setY(-frame().metrics.H);
  slideTo(-slideDistance, 0ms);
}

// The bars and the static layer are separate nodes that must look like one sheet, so both get the
// same movement. A time of 0 sets the position at once instead of starting an animation.
void AppsListScene::slideTo(double x, Duration time, Duration delay) {
  for (Node* node : {&bars_, static_cast<Node*>(&UIStaticLayer())}) {
    node->cancelTransitions();
    if (time == 0ms) {
      node->setX(x);
    } else {
      animate(*node, {.x = x, .time = time, .delay = delay});
    }
  }
}

void AppsListScene::drop() {
  animate(table_, {.y = frame().metrics.halfSafeAreaHeightFactor, .time = dropTime, .delay = dropDelay},
          Easing::OutExpo, [this] { playTutorial(); });
}

// A panel that is still busy counts as covering the list too, and with no rows there is nothing to
// explain. The marks are remembered so that openServices() can remove them.
void AppsListScene::playTutorial() {
  const bool isCovered = panel_->isOpened() || panel_->isBusy() || frame().overlays.current();
  if (rows_.empty() || isCovered) return;
  if (Group* marks = frame().tutorial.playTutorial(*this, stepIds::appsList)) coachMarks_ = *marks;
}

void AppsListScene::fillRows() {
  table_.deleteAllRows();
  rows_.clear();
  std::vector<std::string> names;
  for (App* app : services().account.APPSLIST.apps()) names.push_back(app->getAppName());
  // The typesetter gets all names together, before the first cell needs them.
  stage().typesetter().prepareFor(names);
  for (App* app : services().account.APPSLIST.apps()) {
    // The entry goes in before the table's row, so renderRow() finds it even if the table renders
    // during the insertion. The ids count from 1: "app_1" is rows_[0].
    rows_.push_back({.app = *app});
    table_.insertRow({.height = AppsTableViewCell::rowHeight, .id = "app_" + std::to_string(rows_.size())});
  }
  emptyHint_.setText(rows_.empty() ? frame().trans("no_apps_yet") : "");
}

void AppsListScene::renderRow(TableRow& tableRow) {
  Row& row = rows_[tableRow.index() - 1];
  // The app may have gone since the rows were filled; its row then stays empty.
  if (!row.app) return;
  row.cell = tableRow.add<AppsTableViewCell>(services(), *row.app);
  // Captures a copy of the row, taken after its cell is set, because fillRows() can clear rows_
  // while the question is still open.
  row.cell->rowDelete.connect(*this, [this, row] { askToDelete(row); });
}

void AppsListScene::handleRowTouch(const RowEvent& event) {
  const auto [app, cell] = rows_[event.row.index() - 1];
  if (!app || !cell) return;
  // Any phase other than a press lifts the highlight, swipes included.
  cell->setPressed(event.phase == RowPhase::Press);
  if (event.phase == RowPhase::SwipeLeft) return cell->swipeLeft();
  if (event.phase == RowPhase::SwipeRight) return cell->swipeRight();
  // A tap on a cell that has been swiped open closes it; only on a closed one does it select the
  // app.
  if (event.phase == RowPhase::Release) cell->isOpen() ? cell->setDefault() : appSelected.emit(*app);
}

void AppsListScene::askToDelete(const Row& row) {
  frame().showTranslatedAlert(*this, "app_delete1", {.buttons = {"yes", "no"}}, [this, row](int button) {
    // The buttons count from 1, so "yes" is 1. Any other answer, or an app that has gone
    // meanwhile, closes the cell again if it still exists.
    if (button == yesButton && row.app) {
      // The outcome is ignored: the refill shows whatever the account holds afterwards.
      services().account.APPSLIST.deleteApp(row.app->getUserAppGuid(), *this, [this](bool) { fillRows(); });
    } else if (row.cell) {
      row.cell->setDefault();
    }
  });
}

}  // namespace zelvo
