// The editor bar's other way to choose an icon: a strip of glyphs that slides out from under the bar, over a
// dimmed screen. A tap on that puts it away.
#pragma once

#include <optional>

#include "base/color.h"
#include "document/icon_data.h"
#include "engine/group.h"
#include "engine/loop.h"

namespace zelvo {

class IconScrollView;
class TouchOverlay;
struct Frame;

struct IconSelectionBarOptions {
  /// The bar's lower edge.
  double top = 0;
  Color color;
};

class IconSelectionBar : public Group {
 public:
  using Options = IconSelectionBarOptions;

  static constexpr Duration slideTime = 250ms;

  IconSelectionBar(Frame& frame, const Options& options);

  void show(const std::optional<IconData>& icon);
  void hide();

  Signal<const IconData&> selected;
  /// It has begun to slide away.
  Signal<> hidden;

 private:
  void dim(bool dimmed);

  TouchOverlay& backdrop_;
  IconScrollView& strip_;
};

}  // namespace zelvo
