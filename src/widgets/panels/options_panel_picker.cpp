/*
 * Puts a sheet with a picker wheel on the stage, slides it up and reports the choice as it leaves.
 * A time setting gets two wheels, of which one is visible, and matchClock() swaps them whenever
 * the clock column asks for the other. Closing runs through requestClose(), from the backdrop, the
 * back key or a tap on the selected row. The flag busy_ is true from construction until the sheet
 * has arrived, and again from the first accepted close, so the choice is sent once.
 */
#include "widgets/panels/options_panel_picker.h"

#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/key_controller.h"
#include "frame/layout.h"
#include "frame/touch_overlay.h"
#include "widgets/panels/picker_wheel.h"

namespace zelvo {
namespace {

constexpr Size wheelSize{contentWidth, 444};
constexpr double fontSize = 44;
constexpr Color backdropColor = Color::grey(0, 0.6);
constexpr Duration slideTime = 500ms;
/// A time wheel's last column reads "AM", "PM", "24H".
constexpr int clockColumn = 3;
constexpr int row24H = 3;

ColumnData columnsOf(const PickerSheetOptions& options) {
  if (!options.columnData.columns.empty()) return options.columnData;
  // Rounds down between two rows: 5 rows start on 3, and 4 rows on 2.
  const int middle = static_cast<int>(options.rows.size() + 1) / 2;
  return {.columns = {{.align = options.pickerAlign,
                       .labels = options.rows,
                       .startIndex = options.pickerIndex == 0 ? middle : options.pickerIndex}}};
}

}  // namespace

KWOOptionsPanelPicker& KWOOptionsPanelPicker::show(Frame& frame, const Lifetime& owner,
                                                   const Options& options) {
  auto& picker = frame.stage.add<KWOOptionsPanelPicker>(frame, options);
  frame.raiseBottomNavBarOverlay();
  removeWith(owner, picker);
  return picker;
}

KWOOptionsPanelPicker::KWOOptionsPanelPicker(Frame& frame, const Options& options)
    : Group(frame.stage),
      columnData_(columnsOf(options)),
      usedForLanguage_(options.usedForLanguage),
      backdrop_(add<TouchOverlay>(frame, {.color = usedForLanguage_ ? colors::transparent : backdropColor,
                                          .onTap = [this] { requestClose(); },
                                          .id = "picker_outside"})),
      sheet_(add<Group>(Point{0, frame.metrics.H})),
      wheel_(addWheel(columnData_.columns)) {
  if (columnData_.isTimeSetting()) {
    wheel24H_ = addWheel(columnData_.columns24H);
    wheel24H_->setVisible(false);
    // A time that starts on the 24-hour row must show its second wheel before the sheet slides in.
    matchClock();
  }
  stage().dismissKeyboard();
  // Or the key would take away the screen that is waiting for the answer.
  if (!usedForLanguage_) {
    frame.keyController.setBack(
        *this, [this, &keys = frame.keyController] { busy_ ? keys.resetKeyAction() : requestClose(); });
  }
  animate(sheet_, {.y = frame.metrics.H - wheelSize.height, .time = slideTime},
          usedForLanguage_ ? Easing::OutQuad : Easing::OutExpo, [this] { busy_ = false; });
}

PickerWheel& KWOOptionsPanelPicker::addWheel(const std::vector<WheelColumn>& columns) {
  auto& wheel =
      sheet_.add<PickerWheel>({.columns = columns,
                               .size = wheelSize,
                               .look = {.font = FONT1, .selectedRowFont = FONT1, .fontSize = fontSize}});
  wheel.rowTapped.connect(*this, [this, &wheel](int column, int row) {
    // The tap arrives before the wheel selects the row, so equal indexes mean that it was selected
    // already. A tap on another row just moves the wheel there.
    if (wheel.getValues()[column - 1].index == row) requestClose();
  });
  wheel.scrollCompleted.connect(*this, [this](int column) {
    if (column == clockColumn) matchClock();
  });
  return wheel;
}

PickerWheel& KWOOptionsPanelPicker::shownWheel() const {
  // wheel_ is hidden only by matchClock(), which returns early without a second wheel, so
  // wheel24H_ is set whenever it is used here.
  return wheel_.isVisible() ? wheel_ : *wheel24H_;
}

void KWOOptionsPanelPicker::matchClock() {
  if (!wheel24H_) return;
  PickerWheel& shown = shownWheel();
  const int clockRow = shown.getValues().at(clockColumn - 1).index;
  const bool is24H = clockRow == row24H;
  PickerWheel& wanted = is24H ? *wheel24H_ : wheel_;
  if (&wanted == &shown) return;

  const auto& columns = is24H ? columnData_.columns24H : columnData_.columns;
  for (int column = 1; column < clockColumn; ++column) {
    // Hours and minutes go to their start rows in the wanted wheel, whatever the other wheel
    // showed; the clock row alone is carried over.
    wanted.scrollByColumn(column, columns[column - 1].startRow());
  }
  wanted.scrollByColumn(clockColumn, clockRow);
  shown.setVisible(false);
  wanted.setVisible(true);
}

void KWOOptionsPanelPicker::requestClose() {
  // Sets the flag and tests its old value in one step, so a second tap during the slide does
  // nothing.
  if (std::exchange(busy_, true)) return;
  // The clock column may still be turning.
  matchClock();
  WheelValues values = shownWheel().getValues();
  // With the 24-hour wheel showing, the last value is the clock column's, which listeners don't
  // get: three values become two.
  if (!wheel_.isVisible()) values.pop_back();

  backdrop_.setAlpha(0);
  animate(sheet_, {.y = wheelSize.height, .time = slideTime, .relative = true},
          usedForLanguage_ ? Easing::InQuad : Easing::OutExpo, [this, values] {
            remove();
            valueChanged.emit(values);
          });
  closing.emit(values);
}

}  // namespace zelvo
