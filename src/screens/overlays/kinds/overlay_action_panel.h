// The kind of overlay that is a bottom sheet: a white card, and under it a column of wide buttons.
#pragma once

#include <vector>

#include "screens/overlays/kinds/dimmed_overlay.h"
#include "screens/overlays/kinds/overlay_button.h"

namespace zelvo {

struct OverlayActionPanelOptions {
  /// The first stands lowest.
  std::vector<OverlayButton> buttons;
  double radius = 14;
};

/// Whatever is put under the card belongs to the sheet, which rises far enough to show it.
class OverlayActionPanel : public DimmedOverlay {
 public:
  using Options = OverlayActionPanelOptions;

  OverlayActionPanel(Frame& frame, const Options& options);

  /// The sheet rises or sinks to fit the new column. `companion`, which lies under the column, keeps its
  /// place on the screen.
  void updateButtons(const std::vector<OverlayButton>& buttons, Weak<Node> companion = {},
                     Callback done = {});

 protected:
  void animateIn(Callback done) override;

 private:
  void buildColumn(const std::vector<OverlayButton>& buttons);

  /// Behind the card, and not part of the sheet.
  Group& shade_;
  Group& column_;
  double columnHeight_ = 0;
};

}  // namespace zelvo
