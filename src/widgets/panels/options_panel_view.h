// The bottom sheet. It rests at the screen's lower edge and slides up with a bounce, while the rest of the
// screen dims. It lays itself out in screen coordinates, so it belongs in a group at the screen's origin.
#pragma once

#include <optional>
#include <string>

#include "engine/group.h"
#include "frame/metrics.h"
#include "frame/touch_handlers.h"

namespace zelvo {

class Image;
class KWOImageTile;
class Rectangle;

/// Default: a bar with an arrow shows while the panel is closed. Hidden: nothing does.
enum class PanelStyle { Default, Hidden };

/// The strip by which a closed panel is opened.
struct PanelBar {
  std::string barImage = "assets/images/SplashScreenPanelTop.png";
  double width = contentWidth;
  double barHeight = 43;
  /// With none, the bar has no arrow.
  std::string arrow = "assets/images/optionsPanelTriangle.png";
  Size arrowSize{30, 12};
};

struct OptionsPanelOptions {
  PanelStyle style = PanelStyle::Default;
  /// In place of the style's: the usual bar, or for Hidden none.
  std::optional<PanelBar> bar;
  /// How far it rises. With none, by the screen's height.
  std::optional<double> height;
  double overlayAlpha = 0.78;
  /// Dims the top of the screen from above everything else, for a panel that lies under a top bar.
  bool dimsTopBar = false;
  /// Of the bar. The dimmed area's is this with "_outside" added.
  std::string id = "panel";
};

class OptionsPanelView : public Group {
 public:
  using Options = OptionsPanelOptions;

  OptionsPanelView(Frame& frame, const Options& options);

  /// What the panel offers goes in here. Its origin is the left end of the bar's lower edge.
  Group& view() const { return view_; }

  /// Each answers false, and never calls back, while a slide runs or when the panel is in that state already.
  bool open(Callback done = {});
  bool close(Callback done = {});
  /// Closes it at once from any state, and tells nobody.
  void reset();
  /// Changes only at the end of a slide.
  bool isOpened() const { return opened_; }
  bool isBusy() const { return busy_; }

  /// Whether the bar and the dimmed area move the panel. open(), close() and the back key always do.
  bool isEnabled() const { return enabled_; }
  void enable();
  void disable();

  /// For the next opening. With none, it is the height with which the panel was made.
  void setHeight(std::optional<double> height = {}) { height_ = height.value_or(defaultHeight_); }
  /// A panel that carries a web page closes in half the time.
  void setWebViewOn(bool on) { isWebViewOn_ = on; }

  /// A release or a swipe on the bar or the dimmed area, whether or not it moved the panel.
  Signal<bool /*isOpened*/> clicked;
  /// A closing slide has ended, and its completion has run.
  Signal<> closed;

 protected:
  /// A slide is about to begin.
  virtual void willOpen() {}
  virtual void willClose() {}

 private:
  void addBar(const PanelBar& bar, const std::string& id);
  void takeGestures(Node& node);
  void toggle(std::optional<SwipeDirection> direction);
  void goBack();
  void showDim();
  void fadeDim(Duration time);
  void turnArrow(double degrees, Duration time);
  void fadeArrow(double alpha);

  Frame& frame_;
  const double defaultHeight_;
  const double closedY_;
  const double overlayAlpha_;
  const bool dimsTopBar_;
  Rectangle& dim_;
  Rectangle& catcher_;
  Group& sheet_;
  KWOImageTile& body_;
  Group& view_;
  Weak<Image> arrow_;
  Weak<Rectangle> topStrip_;

  double height_ = defaultHeight_;
  bool enabled_ = true;
  bool busy_ = false;
  bool opened_ = false;
  bool isWebViewOn_ = false;
  Scope back_{lifetime()};
  Scope keyHold_{lifetime()};
};

}  // namespace zelvo
