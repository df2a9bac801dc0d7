/*
 * Lays out columns side by side between a background and an overlay image, and passes their
 * signals on with the column's number. A selection that the user makes or that scrollByColumn()
 * sets also restarts the optional timer. Layers follow the order in which things are added, so the
 * overlay must come after the columns.
 */
#include "widgets/panels/picker_wheel.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

/// What columns of equal shares leave free, both sides together.
constexpr double sideRoom = 56;

}  // namespace

PickerWheel::PickerWheel(Stage& stage, const Options& options)
    : Group(stage, options.at), timerDelay_(options.timerDelay) {
  setId(options.id);
  const Size size = options.size;
  add<Image>({.file = "assets/images/pickerBackground.png", .size = size, .anchor = anchors::topLeft});

  const auto widthOf = [&](const WheelColumn& column) {
    // Two columns without widths of their own in a wheel 640 wide get 292 each, and the 56 left
    // over put the first at 28.
    return column.width.value_or((size.width - sideRoom) / options.columns.size());
  };
  double freeWidth = size.width;
  for (const WheelColumn& column : options.columns) freeWidth -= widthOf(column);
  // Columns wider than the wheel start at its left edge and run over on the right.
  double left = std::max(freeWidth / 2, 0.0);
  for (const WheelColumn& column : options.columns) {
    addColumn({left, 0, widthOf(column), size.height}, column, options.look);
    // A separator stands on the left edge of each column but the first.
    if (columns_.size() > 1) {
      add<Image>({.file = "assets/images/pickerSeparator.png", .at = {left, 0}, .anchor = anchors::top})
          .setHeight(size.height);
    }
    left += widthOf(column);
  }

  add<Image>({.file = "assets/images/pickerOverlay.png", .size = size, .anchor = anchors::topLeft});
  makeModal();
  stage.willPaint.connect(*this, [this] { setScale(1); });
  restartTimer();
}

void PickerWheel::addColumn(const Rect& box, const WheelColumn& description, const WheelLook& look) {
  auto& column = add<PickerColumn>(box, description, look);
  columns_.push_back(&column);
  // Taken after the column was stored, so the first is 1.
  const int number = std::ssize(columns_);
  column.setId(id() + '_' + std::to_string(number));
  column.rowTapped.connect(*this, [this, number](int row) { rowTapped.emit(number, row); });
  column.settled.connect(*this, [this, number] {
    restartTimer();
    scrollCompleted.emit(number);
  });
}

WheelValues PickerWheel::getValues() const {
  WheelValues values;
  for (const PickerColumn* column : columns_) values.push_back(column->value());
  return values;
}

void PickerWheel::scrollByColumn(int column, int row, Duration time) {
  // at() throws for a column outside 1 to the number of columns. Neither this method nor select()
  // emits a signal itself, so a scrollCompleted handler may call it.
  columns_.at(column - 1)->select(row, time);
  restartTimer();
}

void PickerWheel::restartTimer() {
  // restart() drops the pending timer. With a delay of 2 s and a change after 1.5 s, the signal
  // comes 3.5 s after the start.
  if (timerDelay_) loop().after(timer_.restart(), *timerDelay_, [this] { timerCompleted.emit(); });
}

}  // namespace zelvo
