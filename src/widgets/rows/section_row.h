// The frame of a row of a section list: a slice of a card, whose corners are rounded at the section's ends.
#pragma once

#include "base/color.h"
#include "widgets/rows/editable_row.h"

namespace zelvo {

struct SectionRowOptions {
  double height = 0;
  bool chevron = false;
  /// Whether a header, or nothing, stands above the row and below it.
  bool isFirst = false;
  bool isLast = false;
};

class SectionRow : public EditableRow {
 public:
  using Options = SectionRowOptions;

  SectionRow(Frame& frame, const Options& options);

 private:
  void addLine(const Rect& box, Color color);
  void addCorner(Point center, double rotation);
};

}  // namespace zelvo
