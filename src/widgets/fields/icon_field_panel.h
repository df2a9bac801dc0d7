// The panel that holds the grid of glyphs, or else offers to select or remove an icon. Neither its buttons
// nor a tap outside close it: its owner does, on `released` and `clicked`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/metrics.h"
#include "widgets/icons/icons_list.h"
#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {

class IconSelector;

struct IconFieldPanelOptions {
  std::vector<std::string> fonts = activeFonts();
  /// Of the selected glyph: the colour scheme of the app being edited.
  Color overColor = splashRGBColors;
};

class IconFieldPanel : public OptionsPanelButtons {
 public:
  using Options = IconFieldPanelOptions;

  /// The ids of the buttons.
  static constexpr const char* selectButton = "select";
  static constexpr const char* removeButton = "remove";

  explicit IconFieldPanel(Frame& frame, const Options& options = {});

  /// Opens with the grid in place of the buttons. A tap on a glyph is reported as `clicked`.
  bool selectIcon(const std::optional<IconData>& preSelectedIcon);
  bool isSelecting() const;
  const std::optional<IconData>& getIcon() const;
  /// Hides the grid and clears its selection. It also happens whenever the panel has closed.
  void restore();

 private:
  IconSelector& selector_;
};

}  // namespace zelvo
