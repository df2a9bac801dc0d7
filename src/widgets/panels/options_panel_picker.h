// The modal sheet on which the user picks a row, a date or a time from a wheel. A tap on the backdrop or on
// the selected row closes it, and it then removes itself.
#pragma once

#include <string>
#include <vector>

#include "document/wheel_columns.h"
#include "engine/group.h"

namespace zelvo {

class PickerWheel;
class Rectangle;
struct Frame;

struct PickerSheetOptions {
  /// The labels of a wheel with one column.
  std::vector<std::string> rows;
  /// The row to start on, from 1; with 0, the middle one.
  int pickerIndex = 0;
  WheelColumn::Align pickerAlign = WheelColumn::Align::Left;
  /// In place of all the above, when it has columns.
  ColumnData columnData;
  /// Leaves the screen undimmed, and slides more gently.
  bool usedForLanguage = false;
};

class KWOOptionsPanelPicker : public Group {
 public:
  using Options = PickerSheetOptions;

  /// Opens a sheet above everything on the screen. It goes, with no word, if `owner` ends first.
  static KWOOptionsPanelPicker& show(Frame& frame, const Lifetime& owner, const Options& options);

  KWOOptionsPanelPicker(Frame& frame, const Options& options);

  // Both carry the choice, one value for each column. A 24-hour time has only its hours and minutes.
  /// The sheet starts to slide away.
  Signal<const WheelValues&> closing;
  /// It has gone.
  Signal<const WheelValues&> valueChanged;

 private:
  PickerWheel& addWheel(const std::vector<WheelColumn>& columns);
  PickerWheel& shownWheel() const;
  void matchClock();
  void requestClose();

  ColumnData columnData_;
  bool usedForLanguage_;
  Rectangle& backdrop_;
  Group& sheet_;
  PickerWheel& wheel_;
  Weak<PickerWheel> wheel24H_;
  bool busy_ = true;
};

}  // namespace zelvo
