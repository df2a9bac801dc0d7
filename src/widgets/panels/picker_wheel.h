// Columns of labels that the user spins, each selecting the row on the centre line. Its origin is its
// top-left corner. Columns and rows count from 1. It can't be scaled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/panels/picker_column.h"

namespace zelvo {

struct PickerWheelOptions {
  std::vector<WheelColumn> columns;
  Size size{640, 444};
  WheelLook look;
  /// How long the selection must stay as it is before `timerCompleted` is sent.
  std::optional<Duration> timerDelay;
  Point at;
  /// Each column's is this with its number added: "wheel_1".
  std::string id = "wheel";
};

class PickerWheel : public Group {
 public:
  using Options = PickerWheelOptions;

  PickerWheel(Stage& stage, const Options& options);

  WheelValues getValues() const;
  void scrollByColumn(int column, int row, Duration time = 0ms);

  /// Sent while getValues() still gives the row that was selected before.
  Signal<int /*column*/, int /*row*/> rowTapped;
  /// The user has selected a row of that column.
  Signal<int /*column*/> scrollCompleted;
  Signal<> timerCompleted;

 private:
  void addColumn(const Rect& box, const WheelColumn& description, const WheelLook& look);
  void restartTimer();

  std::vector<PickerColumn*> columns_;
  std::optional<Duration> timerDelay_;
  Scope timer_{lifetime()};
};

}  // namespace zelvo
