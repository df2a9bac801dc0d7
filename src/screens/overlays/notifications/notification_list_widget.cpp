#include "screens/overlays/notifications/notification_list_widget.h"

#include "document/date_wheels.h"
#include "document/template_entry.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "widgets/rows/category_row.h"
#include "widgets/rows/list_row.h"

namespace zelvo {
namespace {

constexpr double headerFontSize = 30;
constexpr double rowHeight = 100;
constexpr Color pressedRowColor = Color::rgb255(140, 180, 255);
constexpr double timeRight = 160;
constexpr Size barSize{4, 92};
constexpr double barX = 180;
constexpr double messageLeft = 200;
constexpr double messageMargin = 20;
/// Three lines of this size fit in a row.
constexpr double longMessageFontSize = 24;

}  // namespace

NotificationListWidget::NotificationListWidget(Frame& frame, const Options& options)
    : Group(frame.stage),
      frame_(frame),
      appColor_(options.appColor),
      table_(add<TableView>({.scroll = {.frame = {0, 0, options.size.width, options.size.height},
                                        .background = options.backgroundColor,
                                        .id = "messages"},
                             .onRowRender = [this](TableRow& row) { drawRow(row); }})) {
  table_.rowTouched.connect(*this, [this](const RowEvent& event) {
    if (event.phase == RowPhase::Release) rowRelease.emit(event.row.index());
  });
}

void NotificationListWidget::addRecord(const PushMessage& message) {
  listTemplate_.putRow(message, listTemplate_.getNumberOfRows() + 1);
  fillRows();
}

void NotificationListWidget::deleteRow(int position) {
  listTemplate_.deleteRow(position);
  fillRows();
}

void NotificationListWidget::fillRows() {
  const RowOptions header{.height = defaultCategoryRowHeight, .isCategory = true, .color = appColor_};
  const RowOptions message{.height = rowHeight, .color = colors::white, .pressedColor = pressedRowColor};
  table_.deleteAllRows();
  for (const NotificationRow& row : listTemplate_.rows()) table_.insertRow(row.isCategory ? header : message);
}

void NotificationListWidget::drawRow(TableRow& row) const {
  const NotificationRow& record = *listTemplate_.getRecord(row.index());
  const auto [width, height] = row.size();
  if (record.isCategory) {
    row.add<CategoryRow>({.text = frame_.translations.formatCategoryDate(record.startDate),
                          .height = height,
                          .width = width,
                          .fontHeight = headerFontSize});
    return;
  }

  row.add<ListRow>(frame_, {.height = height, .width = width, .notEditable = true});
  row.add<Text>({.text = dateWheels::shortTimeLabel(record.time),
                 .at = {timeRight, height / 2},
                 .anchor = anchors::right,
                 .fill = colors::black});
  row.add<Rectangle>({.size = barSize, .at = {barX, height / 2}, .fill = appColor_});
  const Size room{width - messageLeft - messageMargin, barSize.height};
  auto& message = row.add<Text>({.text = record.message,
                                 .width = room.width,
                                 .at = {messageLeft, height / 2},
                                 .anchor = anchors::left,
                                 .fill = colors::black});
  if (message.height() > room.height) message.setFontSize(longMessageFontSize);
  if (message.height() > room.height) message.setSize(room);
}

}  // namespace zelvo
