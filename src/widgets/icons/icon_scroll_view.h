// A strip of glyphs that slides down from a bar. It magnifies the glyph at its middle and selects whatever
// passes there. Only the cells in view exist. Its origin is its top-left corner.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/transition.h"
#include "frame/metrics.h"
#include "widgets/icons/icons_list.h"

namespace zelvo {

class IconCell;
class Rectangle;
class ScrollView;

struct IconScrollViewOptions {
  /// Of the band behind the glyphs, and how far the strip slides.
  double height = 60;
  double width = contentWidth;
  std::vector<std::string> fonts = activeFonts();
  /// Where the strip rests while it is hidden.
  double startY = 0;
};

class IconScrollView : public Group {
 public:
  using Options = IconScrollViewOptions;

  IconScrollView(Stage& stage, const Options& options);

  /// Selects that glyph and brings it to the middle.
  void setIcon(const std::optional<IconData>& icon);
  const std::optional<IconData>& getIcon() const { return icon_; }
  void setFillColor(Color color);

  void show(Duration time = 250ms);
  /// Also goes back to the first glyph.
  void hide(Duration time = 250ms);
  /// Stops a slide where it is.
  void cancel() { slide_.cancel(); }

  /// A glyph has reached the middle while the strip is shown.
  Signal<const IconData&> selected;

 private:
  void setFirstIcon();
  void highlight(std::optional<int> index);
  void layOutCells();
  IconCell& addCell(int index);
  void magnify();

  IconsList icons_;
  double startY_;
  Rectangle& band_;
  ScrollView& scroller_;
  std::map<int, IconCell*> cells_;
  std::optional<int> highlighted_;
  std::optional<int> inMiddle_;
  std::optional<IconData> icon_;
  bool shown_ = false;
  Transition slide_;
};

}  // namespace zelvo
