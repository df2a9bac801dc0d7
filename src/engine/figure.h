// A node that is drawn: a box of some size, centred on the node's origin, with a fill colour.
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/node.h"

namespace zelvo {

class Canvas;

class Figure : public Node {
 public:
  Size size() const { return size_; }
  virtual void setSize(Size size) { change(size_, size); }
  void setWidth(double width) { setSize({width, size_.height}); }
  void setHeight(double height) { setSize({size_.width, height}); }

  /// The colour of a shape or a text, and the tint of a picture.
  Color fill() const { return fill_; }
  void setFill(Color fill) { change(fill_, fill); }

  Rect localBounds() const final { return Rect::centeredOn({}, size_); }

  /// Whether a touch at this point of the figure's own coordinates is on it.
  virtual bool contains(Point point) const { return localBounds().contains(point); }
  /// The box that painting may reach.
  virtual Rect inkBounds() const { return localBounds(); }
  /// Whether it hides everything behind its box, which then needn't be painted.
  virtual bool isOpaque() const { return false; }
  /// Whether it paints all of `area`, which is in the coordinates that `toArea` maps it to, in an opaque
  /// colour, though its box may not be opaque. For a figure that isOpaque(), its box is enough.
  virtual bool covers(const Transform& /*toArea*/, const Rect& /*area*/) const { return false; }
  /// Whether, upright, it paints nothing but its box in its fill colour.
  virtual bool isPlainFill() const { return false; }
  /// Where the screen may look different when nothing has changed but the figure's place on it, from
  /// `before` to `after`, within `clip`. Nothing here stands for its box at both places.
  virtual std::optional<std::vector<Rect>> damageOfMove(const Transform& /*before*/,
                                                        const Transform& /*after*/,
                                                        const Rect& /*clip*/) const {
    return std::nullopt;
  }
  /// Whether, when nothing has changed but its place, from `before` to `after`, painting it over the last
  /// frame within what damageOfMove() answers shows what painting everything there afresh would: so it is
  /// for opaque paint that only spreads over what it covered. `density` is how many pixels a unit has.
  virtual bool growsOver(const Transform& /*before*/, const Transform& /*after*/, double /*density*/) const {
    return false;
  }
  virtual void paint(Canvas& canvas) const = 0;

 protected:
  /// Takes the fields that the options of every figure end with.
  template <class Options>
  Figure(Stage& stage, Size size, const Options& options) : Node(stage), size_(size), fill_(options.fill) {
    setPosition(options.at);
    setAnchor(options.anchor);
    setId(options.id);
  }

 private:
  Size size_;
  Color fill_;
};

}  // namespace zelvo
