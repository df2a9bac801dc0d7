// What shows above a list that is pulled down: a pair of arrows, and what the pull will do. Its origin is its
// bottom-left corner.
#pragma once

#include "engine/group.h"

namespace zelvo {

class Text;
struct Frame;

enum class SyncState { Idle, Armed, Syncing };

class PullToSyncHeader : public Group {
 public:
  explicit PullToSyncHeader(Frame& frame);

  void show(SyncState state);
  void startSpinner();
  void stopSpinner();

 private:
  void setLabel(SyncState state);

  Frame& frame_;
  Group& spinner_;
  Node& secondArrow_;
  Text& label_;
  Scope spinning_{lifetime()};
};

}  // namespace zelvo
