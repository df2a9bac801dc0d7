// A table that the user pulls down to synchronise. It stays open under a spinner until done() is called.
#pragma once

#include "engine/table_view.h"
#include "widgets/tables/pull_to_sync_header.h"

namespace zelvo {

class TableViewWithRefresh : public TableView {
 public:
  TableViewWithRefresh(Frame& frame, Options options);

  SyncState state() const { return state_; }
  /// Ends the synchronisation. `then` runs once the table has closed, or at once if it wasn't synchronising.
  void done(Callback then = {});

  /// The user has let go of a table that was pulled far enough. An empty one can be pulled too.
  Signal<> synchronizing;
  /// A touch that began on this row is over, however it ended, so the row should look unpressed again.
  Signal<TableRow&> rowLetGo;

 private:
  void setState(SyncState state);
  void followPull();
  void followTouch(const TouchEvent& touch);

  PullToSyncHeader& header_;
  SyncState state_ = SyncState::Idle;
  Weak<TableRow> heldRow_;
};

}  // namespace zelvo
