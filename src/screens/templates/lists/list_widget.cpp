#include "screens/templates/lists/list_widget.h"

#include "frame/frame.h"
#include "widgets/rows/editable_row.h"

namespace zelvo {

ListWidget::ListWidget(Frame& frame, Options options)
    : Group(frame.stage),
      frame_(frame),
      options_(std::move(options)),
      table_(add<TableView>({.scroll = {.frame = options_.frame, .id = "list"},
                             .onRowRender = [this](TableRow& row) { render(row); }})) {
  table_.rowTouched.connect(*this, [this](const RowEvent& event) { handle(event); });
}

void ListWidget::insertRow(RowOptions row, ListRowParams params) {
  rows_.push_back({params});
  table_.insertRow(std::move(row));
}

void ListWidget::reset() {
  table_.deleteAllRows();
  table_.scrollTo(0, 0ms);
  rows_.clear();
}

void ListWidget::render(TableRow& drawn) {
  Row& row = rows_[drawn.index() - 1];
  EditableRow* frame = options_.onRowRender(drawn, row.params);
  if (!frame || row.params.isEntryRow()) return;
  row.frame = *frame;
  frame->rowDelete.connect(*this, [this, dataIndex = row.params.dataIndex] { rowDelete.emit(dataIndex); });
}

void ListWidget::handle(const RowEvent& event) {
  const auto [params, frame] = rows_[event.row.index() - 1];
  if (params.isEntryRow() && !params.isCategory && event.phase == RowPhase::Release) return newRow.emit();
  if (!frame) return;
  if (event.phase == RowPhase::Release) {
    if (!frame->deleteMode() && !frame->inTransition()) rowRelease.emit(params.dataIndex);
  } else if (event.phase == RowPhase::SwipeLeft) {
    frame->swipeLeft();
    frame_.audioController.play(Sound::SlideLeft);
  } else if (event.phase == RowPhase::SwipeRight) {
    frame->swipeRight();
    frame_.audioController.play(Sound::SlideRight);
  }
}

}  // namespace zelvo
