#include "screens/overlays/notifications/notification_form.h"

#include "account/account.h"
#include "document/date_wheels.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "widgets/fields/blueprint_style_input.h"
#include "widgets/fields/picker_cell.h"
#include "widgets/fields/text_box.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

constexpr double firstFieldTop = 30;
constexpr double fieldPitch = 90;
/// A text box has its label at its top, and a row at its bottom.
constexpr double textBoxDrop = 30;
constexpr double fontSize = 28;
constexpr Color dateLabelColor = Color::rgb255(13, 149, 247);
constexpr Color paleText = Color::grey255(173);
constexpr Color lineColor = Color::grey255(128);
constexpr std::size_t longestMessage = 250;
constexpr int firstHourOffered = 9;
constexpr double meridiemWidth = 140;

FieldLook onWhite(FieldLook look, Color labelColor) {
  look.labelFontSize = look.placeholderFontSize = fontSize;
  look.labelFontColor = labelColor;
  look.placeholderFontColor = look.hintFontColor = paleText;
  look.lineHeight = 1;
  look.lineColor = lineColor;
  look.clearButtonImage.clear();
  return look;
}

ColumnData dayWheel(const DocumentLocale& locale) {
  ColumnData wheel = dateWheels::dateColumns(locale);
  wheel.columns[1].align = WheelColumn::Align::Left;
  return wheel;
}

/// The usual one without its 24-hour form, opening on 9:00 AM.
ColumnData timeWheel(const DocumentLocale& locale) {
  std::vector<WheelColumn> columns = dateWheels::timeColumns(locale).columns;
  for (WheelColumn& column : columns) column.getStartIndex = {};
  columns.front().startIndex = firstHourOffered;
  columns.back().labels.pop_back();
  columns.back().width = meridiemWidth;
  return {std::move(columns)};
}

}  // namespace

NotificationForm::NotificationForm(Account& account, Size size)
    : Group(account.frame.stage),
      account_(account),
      view_(add<UserInputView>(account.frame, {.width = size.width,
                                               .height = size.height,
                                               .verticalScrollDisabled = true,
                                               .style = FormStyle::Blueprint})) {
  addFields(size);
  // On the white card the fields need no shadows.
  view_.hideBlueprintShadows();
  view_.userInput.connect(*this, [this](const FieldEvent& event) { store(event); });
}

void NotificationForm::addFields(Size size) {
  Frame& frame = account_.frame;
  const auto place = [this](InputField& field, double drop = 0) {
    field.setY(firstFieldTop + fieldPitch * view_.fieldCount() + drop);
    view_.addField(field);
  };
  const auto addPicker = [&](const char* id, const char* label, ColumnData wheel) {
    place(blueprintStyleInput::newPickerCell(
        *this, frame,
        {.field = {.id = id,
                   .labelText = frame.trans(label),
                   .cellWidth = size.width,
                   .look = onWhite(blueprintStyleInput::textFieldLook(), dateLabelColor)},
         .columnData = std::move(wheel)}));
  };

  addPicker("startDate", "start_date", dayWheel(account_.locale));
  addPicker("time", "Time", timeWheel(account_.locale));
  addPicker("endDate", "end_date", dayWheel(account_.locale));
  place(blueprintStyleInput::newTextBox(*this, frame,
                                        {.id = "message",
                                         .labelText = frame.trans("message"),
                                         .cellWidth = size.width,
                                         .charSize = longestMessage,
                                         .dismissKeyboardOnSubmission = true,
                                         .submitOnReturnKey = true,
                                         .look = onWhite(blueprintStyleInput::textBoxLook(), paleText)}),
        textBoxDrop);
}

void NotificationForm::store(const FieldEvent& event) {
  auto* cell = event.from<PickerCell>();
  if (event.phase != (cell ? InputPhase::Ended : InputPhase::Editing)) return;

  if (!cell) {
    values_.message = event.value;
  } else if (event.id == "time") {
    const auto time = dateWheels::saveTime(cell->values());
    values_.time = time.time;
    cell->setText(dateWheels::timeLabel(time));
  } else {
    const std::time_t day = dateWheels::saveDate(cell->values());
    (event.id == "startDate" ? values_.startDate : values_.endDate) = day;
    cell->setText(account_.frame.translations.formatPlaceholderDate(day));
  }
  changed.emit();
}

std::optional<PushMessage> NotificationForm::message() const {
  const auto& [startDate, time, endDate, text] = values_;
  if (!startDate || !time || !endDate || !text) return std::nullopt;
  return PushMessage{*startDate, *time, *endDate, *text};
}

void NotificationForm::clear() {
  values_ = {};
  for (int position = 1; position <= view_.fieldCount(); ++position) view_.getField(position)->clear();
}

}  // namespace zelvo
