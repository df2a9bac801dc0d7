/*
 * Turns a pull past a threshold into a synchronisation. Scrolling switches between Idle and Armed,
 * letting go while Armed leads to Syncing, and done() closes the table and returns it to Idle.
 */
#include "widgets/tables/table_view_with_refresh.h"

#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr double pullThreshold = 140;
constexpr double holdPosition = pullThreshold - 4;
constexpr Duration closeTime = 200ms;

}  // namespace

TableViewWithRefresh::TableViewWithRefresh(Frame& frame, Options options)
    : TableView(frame.stage, std::move(options)), header_(content().add<PullToSyncHeader>(frame)) {
  scrolled.connect(*this, [this] { followPull(); });
  dragged.connect(*this, [this](const TouchEvent& touch) { followTouch(touch); });
}

void TableViewWithRefresh::setState(SyncState state) {
  // Passes on changes only, or each scroll would restart the label's animation.
  if (std::exchange(state_, state) != state) header_.show(state);
}

void TableViewWithRefresh::followPull() {
  if (state_ == SyncState::Syncing) return;
  setState(contentPosition() > pullThreshold ? SyncState::Armed : SyncState::Idle);
}

void TableViewWithRefresh::followTouch(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (TableRow* row = rowAt(touch.position)) heldRow_ = *row;
  }
  if (!touch.isLast()) return;
  if (const auto row = std::exchange(heldRow_, {})) rowLetGo.emit(*row);
  // A touch that was cancelled doesn't synchronise.
  if (touch.phase != TouchPhase::Ended || state_ != SyncState::Armed) return;

  setPulledOpen(holdPosition);
  setState(SyncState::Syncing);
  header_.startSpinner();
  // Comes last, so that a listener may call done() at once.
  synchronizing.emit();
}

void TableViewWithRefresh::done(Callback then) {
  if (state_ != SyncState::Syncing) return callIfSet(then);
  header_.stopSpinner();
  setPulledOpen(0);
  // The state is still Syncing while the table closes, so followPull() ignores this scrolling.
  scrollTo(0, closeTime, [this, then = std::move(then)] {
    setState(SyncState::Idle);
    callIfSet(then);
  });
}

}  // namespace zelvo
