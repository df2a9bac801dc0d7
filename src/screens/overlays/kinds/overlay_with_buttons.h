// The kind of overlay that is a centred card with text buttons along its bottom.
#pragma once

#include <optional>
#include <vector>

#include "screens/overlays/kinds/dimmed_overlay.h"
#include "screens/overlays/kinds/overlay_button.h"

namespace zelvo {

struct OverlayWithButtonsOptions {
  /// The last stands lowest, in grey.
  std::vector<OverlayButton> buttons;
  /// Of the room above the buttons.
  double height = 0;
  /// Of the whole card, in place of what that room and the buttons add up to.
  std::optional<double> sceneHeight;
  /// A rounder card with the first two buttons side by side.
  bool isAlertButtonOverlay = false;
  /// Sets the last button in bold.
  bool bold = false;
};

class Overlay_WithButtons : public DimmedOverlay {
 public:
  using Options = OverlayWithButtonsOptions;

  Overlay_WithButtons(Frame& frame, const Options& options);

  /// The card grows or shrinks about its centre, and then the new buttons fade in.
  void updateButtons(std::vector<OverlayButton> buttons);

 protected:
  /// For what lies on the screen beside the card.
  Group& privacyGroup() const { return privacyGroup_; }

 private:
  void buildColumn(double cardHeight);
  void buildPair(double cardHeight);
  void buildButtons(double cardHeight);

  Options options_;
  Group& buttons_;
  Group& privacyGroup_;
};

}  // namespace zelvo
