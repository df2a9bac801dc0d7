// How one slot of the home menu looks: its link's icon and label or the turning ring of a vacant slot, and
// in edit mode a wobble and a delete cross. Its origin is its centre. What a touch means is up to SlotLayer.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "document/link.h"
#include "engine/group.h"
#include "engine/transition.h"
#include "screens/home/slot_style.h"

namespace zelvo {

class Image;
class Rectangle;
class Text;
struct Frame;

/// A puff of smoke over everything, which removes itself.
void puffAnimation(Stage& stage, Point at, Color color);

class SlotButton : public Group {
 public:
  /// It starts empty.
  SlotButton(Frame& frame, const SlotStyle& style, Color appColor, int slot);

  int slot() const { return slot_; }
  void setSlot(int slot);

  bool isEmpty() const { return isEmpty_; }
  void setIconAndLabel(const LabelAndIcon& item, std::size_t limit);
  void clear();
  /// Clears it in a puff of smoke.
  void puffAway();

  void setPressed(bool pressed);
  /// What the buttons lie on, where it isn't the style's own.
  void setBackdrop(Color backdrop);
  void shakeIcon(bool shaking);
  void glideTo(Point center);
  /// Puts it there at once, whatever glide it was on.
  void dragTo(Point center);
  /// Grows a little, as if picked up, and shrinks again. It counts as lifted until it is back at its size.
  void lift();
  void drop();
  bool isLifted() const { return xScale() != 1 || bounce_.isRunning(); }

  /// The whole button but for its cross.
  Rectangle& touchArea() const { return background_; }
  /// Its touches, but for those of its cross, go to `handler` while it is enabled, as it is when made.
  void onTouch(std::function<void(const TouchEvent&)> handler);
  bool enabled() const { return listening_.alive(); }
  /// Disabled, its touches reach whatever lies beneath. Its cross still works.
  void setEnabled(bool enabled);
  /// On the screen.
  Point iconCenter() const;

  Signal<> crossTapped;

 private:
  Point fromCorner(Point place) const;
  void addRowTrim(const SlotRowTrim& trim);
  void buildCross();
  void setLabel(const std::string& text);
  void setEmpty(bool empty);
  /// Paints the glyph and the label as the button is: pressed or not, empty or not.
  void paint();
  void listen();

  Frame& frame_;
  const SlotStyle& style_;
  SlotColors colors_;
  int slot_ = 0;
  bool isEmpty_ = true;
  bool isPressed_ = false;
  bool isShaking_ = false;
  Rectangle& background_;
  Text& icon_;
  Image& emptyImage_;
  Weak<Image> logo_;
  Text& label_;
  Group& btnCross_;
  /// A row's separator, which fades with an empty button's background.
  std::vector<Node*> trim_;
  /// A row's chevron, faint but never too faint to see.
  Image* chevron_ = nullptr;
  Transition glide_;
  Transition bounce_;
  Scope turning_{lifetime()};
  Scope swing_{lifetime()};
  std::function<void(const TouchEvent&)> onTouch_;
  Scope listening_{lifetime()};
};

}  // namespace zelvo
