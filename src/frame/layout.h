// Pieces from which screens are laid out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/shapes.h"
#include "frame/metrics.h"

namespace zelvo {

class Image;
class ScrollView;
struct ScrollViewOptions;

/// The drafting paper, at least as high as the content, from its left edge.
Image& newBlueprintBG(Group& parent, double width = contentWidth);

/// Enough copies of a picture to cover `total`, placed as one block by its centre.
Group& newTile(Group& parent, const std::string& picture, Size tile, Size total);

/// What lies behind a widget: a colour, or else a tiled picture, or else nothing.
struct Backdrop {
  std::optional<Color> color;
  std::string tile;
  Size tileSize{contentWidth, 20};
};

/// Fills `size` from the parent's origin.
void addBackdrop(Group& parent, const Backdrop& backdrop, Size size);

/// A scroll view that puts the keyboard away when its empty background is touched.
ScrollView& newScrollView(Group& parent, const ScrollViewOptions& options);

/// A group whose box is fixed and centred on its origin, whatever it holds.
class Container : public Group {
 public:
  /// As large as the content area.
  explicit Container(Stage& stage);
  Container(Stage& stage, Size size);

  /// Makes it scale about this point of the screen. A container as large as the content area then covers it.
  void setReference(Point point);

  Rect localBounds() const override { return Rect::centeredOn({}, size_); }

 private:
  Size size_;
};

/// A rounded box of any size, centred on its origin: a middle, four edge bars and a corner picture at the
/// start of each bar. Its size must hold two corners each way.
class NineSlice : public Group {
 public:
  explicit NineSlice(Stage& stage, Size size = {100, 100}, double corner = 8);

  Size size() const { return size_; }
  Color fill() const { return fill_; }
  /// Of every piece alike.
  void setFill(Color color);
  /// Grows or shrinks to the new size over `time`.
  void resize(Size size, Duration time = 250ms);

 private:
  struct Edge {
    Group* piece;
    Rectangle* bar;
    Image* corner;
  };

  void checkSize(Size size) const;
  void layOut(Size size);

  double corner_;
  Size size_;
  Color fill_ = colors::white;
  Rectangle& middle_;
  std::vector<Edge> edges_;
  Scope resizing_{lifetime()};
};

/// The arrow that says that a row or a value leads on, placed by its centre.
Image& addChevron(Group& parent, Point at, Color color);

/// For a node that stands outside its owner, such as a panel above everything: it goes when `owner` ends.
void removeWith(const Lifetime& owner, Node& node);

}  // namespace zelvo
