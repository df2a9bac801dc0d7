// The table of an app's push messages, grouped by start day. Its origin is its top-left corner, and its rows
// count from 1.
#pragma once

#include "engine/table_view.h"
#include "screens/overlays/notifications/notification_list_template.h"

namespace zelvo {

struct Frame;

struct NotificationListOptions {
  Size size;
  /// Of the header rows, and of the bar in every other.
  Color appColor;
  Color backgroundColor = Color::grey255(255, 100);
};

class NotificationListWidget : public Group {
 public:
  using Options = NotificationListOptions;

  NotificationListWidget(Frame& frame, const Options& options);

  const NotificationListTemplate& listTemplate() const { return listTemplate_; }
  int getNumRows() const { return table_.rowCount(); }
  void addRecord(const PushMessage& message);
  void deleteRow(int position);

  Signal<int /*position*/> rowRelease;

 private:
  /// Makes the table's rows afresh from the list's.
  void fillRows();
  void drawRow(TableRow& row) const;

  Frame& frame_;
  Color appColor_;
  NotificationListTemplate listTemplate_;
  TableView& table_;
};

}  // namespace zelvo
