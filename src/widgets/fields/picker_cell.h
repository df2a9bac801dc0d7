// A field that shows the chosen row of a list, and opens the picker sheet to change it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/wheel_columns.h"
#include "widgets/fields/input_field.h"

namespace zelvo {

class Image;
class KWOOptionsPanelPicker;

struct PickerCellOptions {
  FieldOptions field;
  /// The names of the rows.
  std::vector<std::string> pickerData{"empty"};
  /// The row to start on while the text names none, from 1; with 0, the middle one.
  int pickerIndex = 0;
  WheelColumn::Align pickerAlign = WheelColumn::Align::Left;
  /// In place of the rows, when it has columns.
  ColumnData columnData;
};

class PickerCell : public InputField {
 public:
  using Options = PickerCellOptions;

  PickerCell(Frame& frame, Options options);

  /// Reports Began, and Ended once a choice has been made and the sheet has gone.
  void openPicker();
  /// The next opening starts on the row of that name. The choice stays as it is.
  void setText(const std::string& text) override;
  /// Also unlocks the cell.
  void clear() override;
  /// A tap runs this instead of opening the picker, until the cell is unlocked or cleared.
  void setAction(Callback action) { lock(std::move(action)); }

  /// The last choice, one value for each column; none before the first.
  const WheelValues& values() const { return values_; }
  /// Its first column.
  std::optional<WheelValue> value() const;

  /// The sheet starts to slide away.
  Signal<> onPickerComplete;

 private:
  void activate() override { openPicker(); }
  void refresh() override;
  int startRow() const;

  std::vector<std::string> pickerData_;
  int pickerIndex_;
  WheelColumn::Align pickerAlign_;
  ColumnData columnData_;
  Image& chevron_;
  WheelValues values_;
  Weak<KWOOptionsPanelPicker> sheet_;
};

}  // namespace zelvo
