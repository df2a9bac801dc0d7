// A scrolling list whose rows exist as nodes only while they are in view, so that its length costs nothing.
// Rows count from 1.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scroll_view.h"

namespace zelvo {

struct RowOptions {
  double height = 80;
  /// Stays pinned at the top while the rows after it scroll under it.
  bool isCategory = false;
  Color color = colors::transparent;
  /// In place of `color` while the row is pressed.
  std::optional<Color> pressedColor;
  /// Of a line along the bottom.
  std::optional<Color> lineColor;
  std::string id;
};

/// A row that is in view. Its origin is its top-left corner.
class TableRow final : public Group {
 public:
  TableRow(Stage& stage, int index, double width, RowOptions options);

  int index() const { return index_; }
  Size size() const { return {width_, options_.height}; }
  const RowOptions& options() const { return options_; }
  void setPressed(bool pressed);

 private:
  int index_;
  double width_;
  RowOptions options_;
  Rectangle& background_;
};

/// A press is followed by exactly one of the others but Tap, which is all that a picker reports. A swipe may
/// also come with no press before it.
enum class RowPhase { Press, Release, Tap, SwipeLeft, SwipeRight, Cancelled };

struct RowEvent {
  RowPhase phase;
  TableRow& row;
  /// Of the finger, on the screen.
  Point position;
};

struct TableViewOptions {
  ScrollViewOptions scroll;
  /// Fills a row each time it comes into view. What it adds goes when the row leaves the view.
  std::function<void(TableRow&)> onRowRender;
  /// The list comes to rest with a row on its line, which is where the first row lies at position 0.
  bool isPicker = false;
};

class TableView : public ScrollView {
 public:
  using Options = TableViewOptions;

  TableView(Stage& stage, Options options);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  /// Adds a row at the end, and draws it at once if it is in view.
  void insertRow(RowOptions row);
  void deleteRow(int index);
  /// Also goes back to the top.
  void deleteAllRows();
  /// Draws the rows in view again.
  void reloadRows();

  /// Null when that row isn't in view.
  TableRow* row(int index) const;
  TableRow* rowAt(Point screenPosition) const;
  std::vector<TableRow*> rowsInView() const;

  /// Brings the row to the top, or onto a picker's line, as far as the ends allow.
  void scrollToIndex(int index, Duration time = 400ms, Callback done = {});
  /// The row nearest to a picker's line; 0 with no rows.
  int rowOnLine() const { return nearestRow(-contentPosition()); }

  /// The touches of the drawn rows that nothing in them took.
  Signal<const RowEvent&> rowTouched;

 private:
  struct Row {
    RowOptions options;
    double top = 0;
    /// The category row that this one is, or comes after; 0 for none.
    int category = 0;
  };

  double contentLength() const override;
  double restingPosition(double position) const override;
  int rowAtOffset(double offset) const;
  int nearestRow(double offset) const;
  void showRowsInView();
  void pin(int category, double viewTop);

  void trackTouch(const TouchEvent& touch);
  void press(Point position);
  void endTouch(RowPhase phase, Point position);

  std::function<void(TableRow&)> onRowRender_;
  bool isPicker_;
  std::vector<Row> rows_;
  std::map<int, Weak<TableRow>> drawn_;
  Weak<TableRow> touchedRow_;
  bool pressed_ = false;
  Scope pressDelay_{lifetime()};
};

}  // namespace zelvo
