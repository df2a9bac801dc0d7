// One column of a picker wheel: labels that scroll past a centre line and come to rest with one on it.
#pragma once

#include <optional>
#include <string>

#include "document/wheel_columns.h"
#include "engine/table_view.h"

namespace zelvo {

class Text;

struct WheelLook {
  std::string font = "HelveticaNeue-Medium";
  std::string selectedRowFont = "HelveticaNeue-Bold";
  double fontSize = 40;
  /// Of the rows, and of what lies behind them in each column.
  Color columnColor = colors::transparent;
  Color backgroundColor = colors::transparent;
};

class PickerColumn final : public TableView {
 public:
  PickerColumn(Stage& stage, const Rect& box, WheelColumn column, WheelLook look);

  /// While the user turns the column, that is the row nearest to the line.
  WheelValue value() const;
  /// Selects the row at once, while the column may take its time to get there.
  void select(int row, Duration time);

  /// Sent before the tapped row is selected.
  Signal<int /*row*/> rowTapped;
  /// The user has selected a row, by a tap or by turning the column.
  Signal<> settled;

 private:
  void drawRow(TableRow& row);
  void styleLabel(Text& label, int row) const;
  void setSelected(std::optional<int> selected);

  WheelColumn column_;
  WheelLook look_;
  std::optional<int> selected_;
};

}  // namespace zelvo
