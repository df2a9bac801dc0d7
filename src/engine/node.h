// Something in the display list: where it is, whether it shows, what clips it and who hears its touches.
// A node is either a Figure, which is drawn, or a Group, which owns other nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/lifetime.h"
#include "base/signal.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace zelvo {

class Artwork;
class Group;
class Stage;

/// A picture through which a node shows and takes touches: only where the picture is opaque.
struct Mask {
  std::string picture;
  /// The picture's centre in the node's own coordinates, whose origin for a Figure is its centre.
  Point at;
  /// In place of the picture's natural size.
  std::optional<Size> size;
  double scale = 1;
};

class Node {
 public:
  explicit Node(Stage& stage) : stage_(stage) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Stage& stage() const { return stage_; }
  Loop& loop() const;
  Group* parent() const { return parent_; }
  virtual const Group* asGroup() const { return nullptr; }

  /// Ends when this node, or a group above it, is removed. Its clean-ups find the node still whole.
  const Lifetime& lifetime() const { return scope_.lifetime(); }
  bool isRemoved() const { return !scope_.alive(); }
  /// Takes the node off the screen at once; it is destroyed when the current event is over.
  void remove();
  void toFront();
  void toBack();

  /// The name by which a script finds this node.
  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }

  /// Where the anchor lies in the parent.
  Point position() const { return position_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  void setPosition(Point position) { reposition(position_, position); }
  void setX(double x) { setPosition({x, y()}); }
  void setY(double y) { setPosition({x(), y}); }
  void translate(Point by) { setPosition(position_ + by); }

  /// The point of localBounds() that is placed, and about which the node turns and scales. With none, that
  /// is the origin: a figure's centre, or the (0, 0) of a group.
  void setAnchor(std::optional<Anchor> anchor) { reposition(anchor_, anchor); }

  double xScale() const { return scale_.x; }
  double yScale() const { return scale_.y; }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y) { reposition(scale_, Point{x, y}); }
  /// In degrees, clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { reposition(rotation_, degrees); }

  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  /// Visible and not fully transparent, and so is every group above.
  bool isShown() const;

  const std::optional<Mask>& mask() const { return mask_; }
  void setMask(std::optional<Mask> mask);
  void setMaskScale(double scale);
  /// A box in the node's own coordinates outside which nothing shows or takes touches.
  const std::optional<Rect>& clip() const { return clip_; }
  void setClip(std::optional<Rect> clip) { change(clip_, clip); }

  /// The box in the node's own coordinates. A group's is its clip, or else that of all its children.
  virtual Rect localBounds() const = 0;
  /// The box in the parent's coordinates.
  Rect bounds() const { return transform().map(localBounds()); }
  /// The box on the screen.
  Rect contentBounds() const { return contentTransform().map(localBounds()); }
  /// Before scaling.
  double width() const { return localBounds().width; }
  double height() const { return localBounds().height; }

  /// From the node's own coordinates to its parent's.
  Transform transform() const;
  Transform contentTransform() const;
  Point localToContent(Point point) const { return contentTransform().map(point); }
  Point contentToLocal(Point point) const;

  /// A node that is hidden or has alpha 0 takes touches only when marked so. A transparent fill alone
  /// doesn't keep touches away.
  bool isTouchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// Whether the clip and the mask let this point of the node's own coordinates through.
  bool admits(Point point) const;

  /// The rest of this finger's touch comes here alone, wherever it goes. A node that held it before gets
  /// a cancelled touch.
  void captureTouch(const TouchEvent& touch);
  /// Nobody hears the rest of this finger's touch, if this node held it.
  void releaseTouch(const TouchEvent& touch);
  /// Takes every touch and tap that gets this far, so that nothing beneath hears them.
  void makeModal();

  /// An event visits the figures under the finger from the top down, and each group after its children,
  /// until a listener answers true. The stage comes last.
  InputSignal<const TouchEvent&> touched;
  InputSignal<const TapEvent&> tapped;
  /// Goes to the topmost node under the pointer that listens to touches or the wheel, then to its groups.
  InputSignal<const WheelEvent&> wheeled;

  /// What this node's transitions run under.
  Lifetime transitionLifetime();
  void cancelTransitions() { transitions_.reset(); }

 protected:
  /// Asks for the node to be painted again.
  void invalidate();

  template <class T>
  void change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    invalidate();
  }

 private:
  friend class Group;
  friend class DamagePass;
  friend class PaintPass;

  /// For what only places the node or scales its mask. The damage pass sees that by itself, and it needs to
  /// know that nothing else has changed.
  template <class T>
  void reposition(T& property, const T& value) {
    if (property == value) return;
    property = value;
    askForPaint();
  }
  void askForPaint();

  Rect maskBounds() const;
  Rect maskBounds(double scale) const;
  virtual void endLifetime() { scope_.end(); }

  Stage& stage_;
  Group* parent_ = nullptr;
  Scope scope_;
  std::optional<Scope> transitions_;
  std::string id_;

  Point position_;
  std::optional<Anchor> anchor_;
  Point scale_{1, 1};
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = false;
  std::optional<Mask> mask_;
  std::shared_ptr<const Artwork> maskArtwork_;
  std::optional<Rect> clip_;

  // How the node stood on the screen at the last damage pass. Whether anything but its place has changed
  // since.
  bool changed_ = true;
  /// Stamped anew by each damage pass that finds it changed: a node with the same stamp looks the same.
  std::uint64_t look_ = 0;
  Transform shownTransform_;
  double shownMaskScale_ = 1;
  Rect shownBounds_;
};

}  // namespace zelvo
