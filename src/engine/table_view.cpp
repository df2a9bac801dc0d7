/*
 * Keeps every row's options and top in `rows_`, but nodes only for the rows in view, held weakly
 * in `drawn_`. Each scroll runs `showRowsInView`, which drops, places and creates nodes and then
 * pins the current category. Each drag event runs `trackTouch`, which turns a finger's course into
 * row events. Scroll positions fall below 0 as the list moves on, so a row's offset is the
 * position negated.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes.h"

namespace zelvo {
namespace {

constexpr double lineHeight = 1;
/// A finger that is about to scroll shouldn't light up the row that it happens to start on.
constexpr Duration pressDelay = 90ms;
constexpr double cancelDistance = 40;
constexpr double swipeDistance = 100;

}  // namespace

// `size()` reads `width_` and `options_`, so both must stay declared ahead of `background_`.
TableRow::TableRow(Stage& stage, int index, double width, RowOptions options)
    : Group(stage),
      index_(index),
      width_(width),
      options_(std::move(options)),
      background_(add<Rectangle>({.size = size(), .anchor = anchors::topLeft, .fill = options_.color})) {
  setId(options_.id);
  if (!options_.lineColor) return;
  add<Rectangle>({.size = {width, lineHeight},
                  .at = {0, options_.height},
                  .anchor = anchors::bottomLeft,
                  .fill = *options_.lineColor});
}

void TableRow::setPressed(bool pressed) {
  background_.setFill(pressed ? options_.pressedColor.value_or(options_.color) : options_.color);
}

TableView::TableView(Stage& stage, Options options)
    : ScrollView(stage, std::move(options.scroll)),
      onRowRender_(std::move(options.onRowRender)),
      isPicker_(options.isPicker) {
  scrolled.connect(*this, [this] { showRowsInView(); });
  dragged.connect(*this, [this](const TouchEvent& touch) { trackTouch(touch); });
}

void TableView::insertRow(RowOptions row) {
  // The row isn't in `rows_` yet, so its own index is `rowCount() + 1`. A plain row, a category
  // and another plain row get 0, 2 and 2.
  const int category = row.isCategory ? rowCount() + 1 : rows_.empty() ? 0 : rows_.back().category;
  rows_.push_back({std::move(row), contentLength(), category});
  if (rows_.back().top + content().y() < viewSize().height) showRowsInView();
}

// Refills the table from a copy, so that the tops and categories of the later rows are worked out
// afresh. The position is restored before the refill, so that rows are drawn where the list stood,
// and checked after it, as the list may now be shorter.
void TableView::deleteRow(int index) {
  if (index < 1 || index > rowCount()) return;
  const double position = contentPosition();
  auto rows = rows_;
  rows.erase(rows.begin() + index - 1);
  deleteAllRows();
  scrollTo(position, 0ms);
  for (Row& row : rows) insertRow(std::move(row.options));
  keepInRange();
}

void TableView::deleteAllRows() {
  rows_.clear();
  reloadRows();
  // A list that is pulled open stays so: it is being refilled under its refresh header.
  if (contentPosition() < 0) scrollTo(0, 0ms);
}

void TableView::reloadRows() {
  // Emptying `drawn_` first makes `showRowsInView` take every row as not yet drawn.
  for (const auto& [index, row] : std::exchange(drawn_, {})) {
    if (row) row->remove();
  }
  showRowsInView();
}

TableRow* TableView::row(int index) const {
  const auto found = drawn_.find(index);
  return found == drawn_.end() ? nullptr : found->second.get();
}

std::vector<TableRow*> TableView::rowsInView() const {
  std::vector<TableRow*> rows;
  for (const auto& [index, row] : drawn_) {
    if (row) rows.push_back(row.get());
  }
  return rows;
}

TableRow* TableView::rowAt(Point screenPosition) const {
  // A pinned row has the lowest index of all, so it is found ahead of the row that it covers.
  const double y = content().contentToLocal(screenPosition).y;
  for (TableRow* row : rowsInView()) {
    if (y >= row->y() && y < row->y() + row->size().height) return row;
  }
  return nullptr;
}

void TableView::scrollToIndex(int index, Duration time, Callback done) {
  const double top = rows_.empty() ? 0 : rows_[std::clamp(index, 1, rowCount()) - 1].top;
  // With rows 80 high, row 5 has its top at 320 and asks for position -320. If the list ends at
  // -240, it stops there.
  scrollTo(isPicker_ ? -top : std::max(-top, endPosition()), time, std::move(done));
}

double TableView::contentLength() const {
  return rows_.empty() ? 0 : rows_.back().top + rows_.back().options.height;
}

double TableView::restingPosition(double position) const {
  return isPicker_ && !rows_.empty() ? -rows_[nearestRow(-position) - 1].top : position;
}

// The count of rows whose top is at or before the offset is also the number of the last of them:
// with tops 0, 80 and 160, offset 100 gives 2. Offsets outside the list give its first or last
// row, and an empty list gives 0.
int TableView::rowAtOffset(double offset) const {
  const auto after = std::ranges::upper_bound(rows_, offset, {}, &Row::top);
  return std::min(std::max(static_cast<int>(after - rows_.begin()), 1), rowCount());
}

// Half a row is added so that the nearer top wins: with rows 80 high, offset 130 lies in row 2,
// and 130 + 40 gives row 3, whose top is 30 away rather than 50.
int TableView::nearestRow(double offset) const {
  return rows_.empty() ? 0 : rowAtOffset(offset + rows_[rowAtOffset(offset) - 1].options.height / 2);
}

void TableView::showRowsInView() {
  if (rows_.empty()) return;
  const double viewTop = -content().y();
  const int first = rowAtOffset(viewTop);
  const int last = rowAtOffset(viewTop + viewSize().height);
  const int pinned = rows_[first - 1].category;

  std::vector<int> wanted;
  // The pinned row comes before `first`, so `wanted` stays sorted, as the binary search below
  // needs.
  if (pinned != 0 && pinned < first) wanted.push_back(pinned);
  for (int index = first; index <= last; ++index) wanted.push_back(index);

  for (TableRow* row : rowsInView()) {
    if (std::ranges::binary_search(wanted, row->index())) {
      // Undoes the shift that `pin` gave a header earlier.
      row->setY(rows_[row->index() - 1].top);
    } else {
      drawn_.erase(row->index());
      row->remove();
    }
  }
  for (const int index : wanted) {
    // Drawing a row may have changed the table.
    if (index > rowCount() || drawn_.contains(index)) continue;
    auto& row = content().add<TableRow>(index, viewSize().width, rows_[index - 1].options);
    row.setY(rows_[index - 1].top);
    row.toBack();
    // Recorded before the callback, so that a callback which changes the table doesn't get this
    // row drawn twice.
    drawn_[index] = row;
    callIfSet(onRowRender_, row);
  }
  pin(pinned, viewTop);
}

void TableView::pin(int category, double viewTop) {
  TableRow* header = row(category);
  if (!header) return;
  double y = std::max(header->y(), viewTop);
  // The next header pushes this one out.
  for (const TableRow* next : rowsInView()) {
    if (next->index() > category && next->options().isCategory) {
      // With the view's top at 300, a header 80 high and the next one at 340, this gives 260, so
      // 40 units of the header have left the view.
      y = std::min(y, next->y() - header->size().height);
    }
  }
  header->setY(y);
  header->toFront();
}

void TableView::trackTouch(const TouchEvent& touch) {
  const Point travel = touch.travel();
  const bool sideways = std::abs(travel.x) > std::abs(travel.y);
  if (touch.phase == TouchPhase::Began) {
    // A touch that stops a gliding list means nothing more.
    TableRow* row = isMoving() ? nullptr : rowAt(touch.position);
    touchedRow_ = row ? Weak(*row) : Weak<TableRow>();
    pressed_ = false;
    // The press waits for the delay, unless the finger lifts sooner, moves on or is cancelled.
    loop().after(pressDelay_.restart(), pressDelay, [this, touch] { press(touch.position); });
  } else if (touch.phase == TouchPhase::Cancelled || (!sideways && std::abs(travel.y) >= cancelDistance)) {
    endTouch(RowPhase::Cancelled, touch.position);
  } else if (touch.phase == TouchPhase::Moved) {
    // From 10 units of travel the finger no longer counts as resting, so it won't light up the row
    // by waiting.
    if (travel.length() >= cancelDistance / 4) pressDelay_.end();
  } else if (std::abs(travel.x) < cancelDistance) {
    // A tap quicker than the delay hasn't pressed yet. This does it now, so that a release always
    // follows a press.
    press(touch.position);
    endTouch(isPicker_ ? RowPhase::Tap : RowPhase::Release, touch.position);
  } else {
    // Sideways beyond a tap: a swipe if far enough, and never on a picker.
    const bool swiped = std::abs(travel.x) > swipeDistance && !isPicker_;
    const RowPhase swipe = travel.x < 0 ? RowPhase::SwipeLeft : RowPhase::SwipeRight;
    endTouch(swiped ? swipe : RowPhase::Cancelled, touch.position);
  }
}

void TableView::press(Point position) {
  // The exchange comes last, so `pressed_` is set only for a real press: never on a picker or
  // without a row, and once a touch.
  if (!touchedRow_ || isPicker_ || std::exchange(pressed_, true)) return;
  touchedRow_->setPressed(true);
  rowTouched.emit({RowPhase::Press, *touchedRow_, position});
}

void TableView::endTouch(RowPhase phase, Point position) {
  pressDelay_.end();
  // Letting go of the row first means that one touch ends only once; later events of the same
  // finger find no row. So does a touch whose row has gone from view.
  TableRow* row = std::exchange(touchedRow_, {}).get();
  // A cancelled touch that never pressed goes unreported, while a swipe is reported either way.
  if (!row || (phase == RowPhase::Cancelled && !pressed_)) return;
  row->setPressed(false);
  rowTouched.emit({phase, *row, position});
}

}  // namespace zelvo
