// A scrolling grid of every glyph on offer, of which one can be selected. Only the rows in view exist. Its
// origin is its top-left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/layout.h"
#include "widgets/icons/icons_list.h"

namespace zelvo {

class TableRow;
class TableView;
struct Frame;

struct IconSelectorOptions {
  double width = contentWidth;
  double height = 570;
  std::vector<std::string> fonts = activeFonts();
  Backdrop background;
  /// Of the selected glyph: the colour scheme of the app being edited.
  Color overColor = splashRGBColors;
};

class IconSelector : public Group {
 public:
  using Options = IconSelectorOptions;

  IconSelector(Frame& frame, const Options& options);

  /// Selects that glyph and scrolls to it. With none, or one that isn't on offer, it clears the selection
  /// and goes back to the top.
  void setIcon(const std::optional<IconData>& icon);
  const std::optional<IconData>& getIcon() const { return icon_; }

  /// Every tap on a glyph, once that is selected.
  Signal<const IconData&> picked;

 private:
  void drawRow(TableRow& row);
  void select(std::optional<int> index);

  IconsList icons_;
  Color overColor_;
  TableView& table_;
  std::optional<int> selected_;
  std::optional<IconData> icon_;
};

}  // namespace zelvo
