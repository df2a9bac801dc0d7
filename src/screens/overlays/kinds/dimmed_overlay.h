// What every kind of overlay is made of: a layer that dims the screen, a card over it, and a way for the
// card to come and go.
#pragma once

#include <optional>

#include "base/color.h"
#include "frame/overlay.h"

namespace zelvo {

class Rectangle;

/// Zoom grows out of the reference point and Pop out of the card's centre. Rise comes from below the screen
/// and Slide from its right.
enum class OverlayEntrance { Zoom, Pop, Rise, Slide };
enum class OutsideTap { Ignored, Closes, DismissesKeyboard };

struct OverlayCard {
  /// On the screen.
  Rect box;
  double radius = 0;
  Color color = colors::white;
  OverlayEntrance entrance = OverlayEntrance::Pop;
  OutsideTap outsideTap = OutsideTap::Ignored;
  std::optional<Point> reference;
};

class DimmedOverlay : public Overlay {
 protected:
  DimmedOverlay(Frame& frame, const OverlayCard& card);

  /// The card with whatever is put on it. Its origin is the card's top-left corner.
  Group& view() const { return view_; }
  /// The card's background, which swallows every touch.
  Rectangle& bg() const { return bg_; }
  double sceneWidth() const;
  double sceneHeight() const;

  void animateIn(Callback done) override;
  void animateOut(Callback done) override;

 private:
  void onOutsideTap();
  void fadeDimLayer(double alpha);

  OverlayEntrance entrance_;
  OutsideTap outsideTap_;
  Rectangle& backgroundLayer_;
  /// What the animations move. At rest it lies on the point about which the card grows.
  Group& carrier_;
  Point home_;
  Group& view_;
  Rectangle& bg_;
};

}  // namespace zelvo
