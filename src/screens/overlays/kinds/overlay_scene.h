// The kind of overlay that is a card with a title bar. It grows out of a point of the screen, as a rule the
// one that the user tapped, and shrinks back into it.
#pragma once

#include <optional>
#include <string>

#include "frame/metrics.h"
#include "screens/overlays/kinds/dimmed_overlay.h"

namespace zelvo {

struct OverlaySceneOptions {
  /// With none there is no title bar. Otherwise the content starts TOPNAVBAR below the card's top.
  std::optional<std::string> title;
  std::optional<Point> reference;
  double width = 0.94 * contentWidth;
  double height = 750;
  /// Of the card's top edge.
  double y = 150;
  double cornerRadius = 10;
  Color bgColor = Color::rgb255(218, 222, 229);
  /// A tap beside the card doesn't close it.
  bool blockTouch = false;
};

class Overlay_Scene : public DimmedOverlay {
 public:
  using Options = OverlaySceneOptions;

  Overlay_Scene(Frame& frame, const Options& options);

 protected:
  double cornerRadius() const { return cornerRadius_; }
  /// The title bar, which may take more controls. It is empty when there is no title.
  Group& navBarLayer() const { return navBarLayer_; }

  void animateIn(Callback done) override;

 private:
  void drawTitleBar(const std::string& title);

  double cornerRadius_;
  Group& navBarLayer_;
};

}  // namespace zelvo
