// The rows of the list of push messages: the messages in order, with a header row before those of each start
// day. Positions count from 1 and include the header rows.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "account/app.h"

namespace zelvo {

/// A header row holds only the start date.
struct NotificationRow : PushMessage {
  bool isCategory = false;
};

class NotificationListTemplate {
 public:
  const std::vector<NotificationRow>& rows() const { return rows_; }
  int getNumberOfRows() const { return static_cast<int>(rows_.size()); }
  bool ready() const { return !rows_.empty(); }
  bool existsRow(int position) const;
  /// Null when there is no such row. The pointer holds until the list next changes.
  const NotificationRow* getRecord(int position) const;

  /// Replaces the message at `position`, or adds one when there is none.
  void putRow(const PushMessage& message, int position);
  /// Answers the position of the header row that went with the message, if that was the last of its day. A
  /// header row can't be deleted by itself.
  std::optional<int> deleteRow(int position);

 private:
  std::vector<NotificationRow> rows_;
  /// The number of messages that start on each day.
  std::map<std::time_t, int> categories_;
};

}  // namespace zelvo
