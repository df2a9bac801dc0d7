/*
 * Shows the chosen text with a chevron after it, and opens a sheet to change it. Opening reports
 * Began; a change in the sheet stores the values, sets the text from the first column and reports
 * Ended. The text in turn decides on which row the next sheet starts.
 */
#include "widgets/fields/picker_cell.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/text.h"
#include "frame/layout.h"
#include "widgets/panels/options_panel_picker.h"

namespace zelvo {
namespace {

constexpr double chevronGap = 12;
constexpr double chevronRoom = 30;

}  // namespace

PickerCell::PickerCell(Frame& frame, Options options)
    : InputField(frame, std::move(options.field), FieldKind::PickerCell),
      pickerData_(std::move(options.pickerData)),
      pickerIndex_(options.pickerIndex),
      pickerAlign_(options.pickerAlign),
      columnData_(std::move(options.columnData)),
      chevron_(addChevron(*this, {}, valueColor())) {
  chevron_.setAnchor(anchors::left);
  chevron_.setVisible(false);
}

void PickerCell::setText(const std::string& text) {
  chevron_.setVisible(true);
  reserveAtEnd(chevronRoom);
  InputField::setText(text);
}

void PickerCell::clear() {
  InputField::clear();
  unlock();
}

void PickerCell::refresh() {
  InputField::refresh();
  // The nearer end counts. In an area that ends at 250, a text ending at 100 puts the chevron at
  // 112, and one running on to 300 puts it at 262.
  const double textEnd = std::min(placeholder().bounds().right(), textArea().right());
  chevron_.setPosition({textEnd + chevronGap, textArea().center().y});
}

std::optional<WheelValue> PickerCell::value() const {
  return values_.empty() ? std::nullopt : std::optional(values_.front());
}

// Rows count from 1, so a text found at index 2 gives 3. Of equal names the first is taken.
int PickerCell::startRow() const {
  const auto row = std::ranges::find(pickerData_, getText());
  return row == pickerData_.end() ? pickerIndex_ : static_cast<int>(row - pickerData_.begin()) + 1;
}

void PickerCell::openPicker() {
  if (sheet_) return;
  for (WheelColumn& column : columnData_.columns) column.startIndex = column.startRow();
  auto& sheet = KWOOptionsPanelPicker::show(frame(), lifetime(),
                                            {.rows = pickerData_,
                                             .pickerIndex = startRow(),
                                             .pickerAlign = pickerAlign_,
                                             .columnData = columnData_});
  sheet_ = sheet;
  sheet.closing.connect(*this, [this](const WheelValues&) { onPickerComplete.emit(); });
  sheet.valueChanged.connect(*this, [this](const WheelValues& values) {
    // Stored before the event goes out, so that a listener to Ended already reads the new choice
    // from `value()`.
    values_ = values;
    setText(values.front().value);
    forwardEvent({.phase = InputPhase::Ended});
  });
  forwardEvent({.phase = InputPhase::Began});
}

}  // namespace zelvo
