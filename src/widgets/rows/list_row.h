// The frame of an ordinary row: a line along its bottom, and a chevron that makes way for the delete panel.
#pragma once

#include "frame/metrics.h"
#include "widgets/rows/editable_row.h"

namespace zelvo {

struct ListRowOptions {
  double height = 0;
  double width = contentWidth;
  /// The row has no delete panel.
  bool notEditable = false;
  bool chevron = false;
};

class ListRow : public EditableRow {
 public:
  using Options = ListRowOptions;

  ListRow(Frame& frame, const Options& options);
};

}  // namespace zelvo
