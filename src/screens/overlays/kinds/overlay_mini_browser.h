// The kind of overlay that is a whole page under a coloured bar with a back button. It slides in from the
// right.
#pragma once

#include <optional>

#include "screens/overlays/kinds/dimmed_overlay.h"

namespace zelvo {

struct OverlayPageOptions {
  /// In place of the screen's.
  std::optional<double> height;
  Color bgColor = Color::rgb255(218, 222, 229);
  Color barColor;
  /// Called once the page has gone, however it was closed. It may open another overlay.
  Callback onComplete;
};

class Overlay_MiniBrowser : public DimmedOverlay {
 public:
  using Options = OverlayPageOptions;

  Overlay_MiniBrowser(Frame& frame, const Options& options);

 protected:
  /// The part of the bar that is right of the back button and clear of a notch.
  const Rect& barRoom() const { return barRoom_; }
  /// All that lies under the bar.
  Rect pageArea() const { return {0, barRoom_.bottom(), sceneWidth(), sceneHeight() - barRoom_.bottom()}; }

  void didHide() override { callIfSet(onComplete_); }

 private:
  Rect barRoom_;
  Callback onComplete_;
};

}  // namespace zelvo
