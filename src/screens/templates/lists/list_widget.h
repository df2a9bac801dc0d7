// The table of the list editor. It turns touches on its rows into what they ask for: a new row, the editing
// of a row, or its deletion.
#pragma once

#include <functional>
#include <vector>

#include "engine/table_view.h"

namespace zelvo {

class EditableRow;
struct Frame;

struct ListRowParams {
  /// The position in the list, from 1. An entry row, which stands above the list's own, has 0.
  int dataIndex = 0;
  /// A header ignores all touches, whether or not the table pins it.
  bool isCategory = false;

  bool isEntryRow() const { return dataIndex == 0; }
};

struct ListWidgetOptions {
  Rect frame;
  /// Answers the frame that it gave the row, or null for a header.
  std::function<EditableRow*(TableRow&, const ListRowParams&)> onRowRender;
};

class ListWidget : public Group {
 public:
  using Options = ListWidgetOptions;

  ListWidget(Frame& frame, Options options);

  void insertRow(RowOptions row, ListRowParams params);
  /// Deletes all rows and goes back to the top.
  void reset();

  Signal<> newRow;
  Signal<int /*dataIndex*/> rowRelease;
  Signal<int /*dataIndex*/> rowDelete;

 private:
  struct Row {
    ListRowParams params;
    /// Of a data row that is in view.
    Weak<EditableRow> frame;
  };

  void render(TableRow& drawn);
  void handle(const RowEvent& event);

  Frame& frame_;
  Options options_;
  std::vector<Row> rows_;
  TableView& table_;
};

}  // namespace zelvo
