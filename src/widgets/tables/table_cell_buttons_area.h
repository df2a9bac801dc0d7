// The strip of icon buttons that a table row uncovers when it is swiped. It holds named groups of buttons,
// which can slide in one after another. Its origin is its top-left corner.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/group.h"
#include "frame/audio_controller.h"

namespace zelvo {

class Figure;
struct Frame;

struct CellButton {
  std::string id;
  /// A glyph when there is a font, and otherwise a picture.
  std::string defaultLook;
  std::string font;
  /// Gets where on the screen the finger let go.
  std::function<void(Point)> onRelease;
  Sound sound = Sound::Touch;
  /// The group that the button slides in, when it has no `onRelease`.
  std::string linkToButtonsGroup;
};

struct TableCellButtonsAreaOptions {
  double width = 0;
  double rowHeight = 0;
  Color bgColor;
  /// The group "default" shows first.
  std::map<std::string, std::vector<CellButton>> buttonGroups;
};

class TableCellButtonsArea : public Group {
 public:
  using Options = TableCellButtonsAreaOptions;

  TableCellButtonsArea(Frame& frame, Options options);

  /// Slides that group in from the right.
  void goTo(const std::string& group);
  /// The glyph or picture of a button of the default group, counted from 1.
  Figure& getButton(int position) const { return *looks_.at(position - 1); }

 private:
  void addGroup(const std::string& name);
  void addButton(const CellButton& spec, const Rect& box);

  Frame& frame_;
  Options options_;
  Group& slider_;
  int groupCount_ = 0;
  std::vector<Figure*> looks_;
};

}  // namespace zelvo
