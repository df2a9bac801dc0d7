// One glyph of an icon picker, centred on its origin: plain, or highlighted once it is selected.
#pragma once

#include "base/color.h"
#include "document/icon_data.h"
#include "engine/group.h"

namespace zelvo {

class Text;

struct IconCellOptions {
  IconData icon{.value = "Empty"};
  /// Its place in the picker's list, from 0. Its id is "icon_" and that place counted from 1.
  int index = 0;
  double fontSize = 84;
  Size size{128, 120};
  Point at;
  Color defaultColor = Color::grey(0.588);
  Color overColor = colors::white;
  /// A tap has selected the cell.
  Callback onSelected;
};

class IconCell : public Group {
 public:
  using Options = IconCellOptions;

  IconCell(Stage& stage, Options options);

  int index() const { return options_.index; }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  void setDefaultColor(Color color);

 private:
  Options options_;
  Text& glyph_;
  bool selected_ = false;
};

}  // namespace zelvo
