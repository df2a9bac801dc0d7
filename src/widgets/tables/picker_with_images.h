// A list of picture rows, every one of them dimmed but the selected one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/table_view.h"
#include "frame/metrics.h"

namespace zelvo {

struct Frame;

struct PictureRow {
  /// The row's node has "picture_" and this for its id.
  std::string id;
  std::string image;
  std::string label;
};

struct PickerWithImagesOptions {
  std::vector<PictureRow> rows;
  double rowHeight = 200;
  double left = 0;
  double top = 0;
  double width = contentWidth;
  /// The content's unless given.
  std::optional<double> height;
  /// Widens the list on the right, without moving the pictures.
  double extraWidth = 0;
  bool isBounceEnabled = true;
};

class PickerWithImages : public TableView {
 public:
  using Options = PickerWithImagesOptions;

  PickerWithImages(Frame& frame, Options options);

  /// Empty until a row is selected.
  const std::string& selectedId() const { return selectedId_; }
  /// Also scrolls to the row at once, unless it is the selected one already.
  void setSelectedId(const std::string& id);

  /// A finger is on this row.
  Signal<const PictureRow&> selected;
  /// It has let go of it.
  Signal<const PictureRow&> submitted;

 private:
  void drawRow(TableRow& row);
  void select(const std::string& id);

  std::vector<PictureRow> entries_;
  double visibleWidth_;
  std::string selectedId_;
  Signal<> selectionChanged_;
};

}  // namespace zelvo
