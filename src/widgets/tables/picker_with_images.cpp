/*
 * Builds one table row for each entry, in the same order, so that row n shows entries_[n - 1].
 * Presses, releases and setSelectedId() all pass through select(), whose signal makes the drawn
 * rows decide anew whether they are dimmed.
 */
#include "widgets/tables/picker_with_images.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr Color dimmerColor = Color::grey(0, 0.5);
constexpr double labelSize = 36;
/// The pictures have their motifs at either side.
constexpr double labelMargin = 140;

}  // namespace

PickerWithImages::PickerWithImages(Frame& frame, Options options)
    : TableView(frame.stage,
                {.scroll = {.frame = {options.left, options.top, options.width + options.extraWidth,
                                      options.height.value_or(frame.metrics.H)},
                            .bounces = options.isBounceEnabled,
                            .id = "picture_list"},
                 .onRowRender = [this](TableRow& row) { drawRow(row); }}),
      entries_(std::move(options.rows)),
      visibleWidth_(options.width) {
  // The base class is constructed before entries_, and drawing a row reads entries_, so the rows
  // are inserted only here.
  for (const PictureRow& entry : entries_) {
    insertRow({.height = options.rowHeight, .id = "picture_" + entry.id});
  }

  rowTouched.connect(*this, [this](const RowEvent& event) {
    if (event.phase != RowPhase::Press && event.phase != RowPhase::Release) return;
    const PictureRow& entry = entries_[event.row.index() - 1];
    // Comes before the signal, so that listeners already see the new selectedId().
    select(entry.id);
    (event.phase == RowPhase::Press ? selected : submitted).emit(entry);
  });
}

void PickerWithImages::setSelectedId(const std::string& id) {
  if (id == selectedId_) return;
  select(id);
  const auto entry = std::ranges::find(entries_, id, &PictureRow::id);
  // An unknown id leaves the drawn rows dimmed and scrolls nowhere. Rows count from 1, so an entry
  // found at offset 2 is scrolled to as 3.
  if (entry != entries_.end()) scrollToIndex(static_cast<int>(entry - entries_.begin()) + 1, 0ms);
}

void PickerWithImages::select(const std::string& id) {
  selectedId_ = id;
  selectionChanged_.emit();
}

void PickerWithImages::drawRow(TableRow& row) {
  const PictureRow& entry = entries_[row.index() - 1];
  const Point center{visibleWidth_ / 2, row.size().height / 2};
  row.add<Image>({.file = entry.image, .at = center});

  auto& dimmer = row.add<Rectangle>({.size = row.size(), .anchor = anchors::topLeft, .fill = dimmerColor});
  const auto dim = [this, &dimmer, &entry] { dimmer.setVisible(entry.id != selectedId_); };
  dim();
  selectionChanged_.connect(dimmer, dim);

  auto& label = row.add<Text>({.text = entry.label, .font = FONT8, .size = labelSize, .at = center});
  // A list 640 wide leaves the label 640 - 280 = 360.
  stringFontSize(label, visibleWidth_ - 2 * labelMargin);
}

}  // namespace zelvo
