/*
 * Fills a table with one row for each label and keeps track of which row is selected. Taps, turns
 * and calls to select() all end in setSelected(), which restyles the rows in view; a row that
 * comes into view later is styled by drawRow(). While the user drags, selected_ is empty and
 * value() goes by the row on the line.
 */
#include "widgets/panels/picker_column.h"

#include <algorithm>

#include "base/text.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double rowHeight = 80;
constexpr double friction = 0.92;
constexpr double leftMargin = 24;
constexpr double rightMargin = 12;
/// A label that no type size makes fit keeps one byte for each so many units.
constexpr double unitsPerByte = 46;
constexpr Color idleColor = Color::grey(0.6);
constexpr Duration tapScrollTime = 400ms;

ScrollViewOptions scrollOptions(const Rect& box, const WheelLook& look) {
  // Lets the first and the last row reach the centre line: a box 444 high gets 182 at each end.
  const double padding = (box.height - rowHeight) / 2;
  return {.frame = box,
          .startPadding = padding,
          .endPadding = padding,
          .friction = friction,
          .background = look.backgroundColor};
}

/// Where a label is anchored across a column, and how wide it may be.
struct Slot {
  Anchor anchor;
  double x;
  double width;
};

// For a column 640 wide, Left anchors at 24 with 616 to fill, Right at 628 and Center at 320, both
// with 628.
Slot slotFor(WheelColumn::Align align, double width) {
  if (align == WheelColumn::Align::Left) return {anchors::left, leftMargin, width - leftMargin};
  if (align == WheelColumn::Align::Right) return {anchors::right, width - rightMargin, width - rightMargin};
  return {anchors::center, width / 2, width - rightMargin};
}

}  // namespace

PickerColumn::PickerColumn(Stage& stage, const Rect& box, WheelColumn column, WheelLook look)
    : TableView(stage, {.scroll = scrollOptions(box, look),
                        .onRowRender = [this](TableRow& row) { drawRow(row); },
                        .isPicker = true}),
      column_(std::move(column)),
      look_(std::move(look)) {
  for (std::size_t count = column_.labels.size(); count > 0; --count) {
    insertRow({.height = rowHeight, .color = look_.columnColor});
  }
  select(column_.startRow(), 0ms);

  dragged.connect(*this, [this](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) setSelected({});
  });
  rowTouched.connect(*this, [this](const RowEvent& event) {
    const int row = event.row.index();
    rowTapped.emit(row);
    select(row, tapScrollTime);
    // Sent at once, while the column still scrolls for 400 ms; value() gives the new row already.
    settled.emit();
  });
  stopped.connect(*this, [this] {
    setSelected(rowOnLine());
    settled.emit();
  });
}

WheelValue PickerColumn::value() const {
  if (column_.labels.empty()) return {};
  const int row = selected_.value_or(rowOnLine());
  // Rows count from 1, labels from 0.
  return {row, column_.labels[row - 1]};
}

void PickerColumn::select(int row, Duration time) {
  // With no rows the range below would run from 1 to 0, which std::clamp doesn't allow.
  if (column_.labels.empty()) return;
  setSelected(std::clamp(row, 1, rowCount()));
  scrollToIndex(row, time);
}

void PickerColumn::setSelected(std::optional<int> selected) {
  selected_ = selected;
  // A row's label is the last thing that was added to it.
  for (TableRow* row : rowsInView()) styleLabel(static_cast<Text&>(*row->children().back()), row->index());
}

void PickerColumn::drawRow(TableRow& row) {
  const Slot slot = slotFor(column_.align, viewSize().width);
  // Measured in the selected row's font, so that the size found here still fits once the row is
  // selected. styleLabel() sets the font it really needs at the end.
  auto& label = row.add<Text>({.text = column_.labels[row.index() - 1],
                               .font = look_.selectedRowFont,
                               .size = look_.fontSize,
                               .at = {slot.x, rowHeight / 2},
                               .anchor = slot.anchor});
  stringFontSize(label, slot.width);
  if (label.width() > slot.width) {
    // A column 640 wide keeps 13 bytes. The shorter text is then fitted again from the full type
    // size.
    label.setText(cutToBytes(label.text(), static_cast<std::size_t>(viewSize().width / unitsPerByte)));
    fitText(label, look_.fontSize, slot.width);
  }
  styleLabel(label, row.index());
}

void PickerColumn::styleLabel(Text& label, int row) const {
  // An empty selected_ equals no row, so during a drag every label in view looks idle.
  label.setFont(row == selected_ ? look_.selectedRowFont : look_.font);
  label.setFill(row == selected_ ? colors::black : idleColor);
}

}  // namespace zelvo
