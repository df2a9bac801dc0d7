// A node that owns other nodes and draws them in order, the last on top.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/node.h"

namespace zelvo {

class Group : public Node {
 public:
  explicit Group(Stage& stage, Point position = {}) : Node(stage) { setPosition(position); }

  /// Makes a node on top of the group's other children. The stage is passed ahead of the arguments when
  /// the constructor asks for it.
  template <class T, class... Args>
  T& add(Args&&... args) {
    if constexpr (std::is_constructible_v<T, Stage&, Args...>) {
      return adopt(std::make_unique<T>(stage(), std::forward<Args>(args)...));
    } else {
      return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
  }
  /// For a class that names its `Options`: `add<Text>({.text = "Hello"})`.
  template <class T>
  T& add(typename T::Options&& options) {
    return adopt(std::make_unique<T>(stage(), std::move(options)));
  }
  /// For one that takes its services first: `add<Button>(frame, {.text = "Hello"})`.
  template <class T, class Services>
  T& add(Services& services, typename T::Options&& options) {
    return adopt(std::make_unique<T>(services, std::move(options)));
  }

  template <class T>
  T& adopt(std::unique_ptr<T> node) {
    T& adopted = *node;
    attach(std::move(node), children_.size());
    return adopted;
  }

  /// Moves a node here from the group that holds it, on top or at `index` (0 is the bottom). Its lifetime
  /// goes on, and its position now counts from this group.
  void insert(Node& node, std::size_t index = SIZE_MAX);
  void removeChildren();

  /// From the bottom up. Don't add, move or remove children while going through them.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  /// While set, the group is painted from a raster of all that it holds, made again once nothing in it has
  /// changed for a frame. For a layer that slides as one block, every frame of which would otherwise paint
  /// all of it. Where the same node changes frame after frame, such as one that fades in, and nothing painted
  /// before it does, the raster holds only what is painted before it, and the rest is painted over the raster
  /// each frame. Upright and at its natural scale, the raster lands on whole pixels as its figures do. Unset,
  /// the raster still serves the frame in which it was unset where it lands so, since a slide ends by moving
  /// its group to where it rests.
  void setRasterised(bool rasterised);

  const Group* asGroup() const final { return this; }
  Rect localBounds() const override;

 private:
  friend class Node;
  friend class DamagePass;
  friend class PaintPass;

  struct Raster {
    std::shared_ptr<const Artwork> picture;
    /// Of the raster's top-left pixel, counted in the group's pixels at `density` from its origin.
    int left = 0;
    int top = 0;
    double density = 0;
    /// What it was made of, within the group: the group's clip may have grown since.
    Rect bounds;
    /// The node within the group that it holds nothing of, nor of anything painted after that node; or none.
    /// The raster is dropped when that node is removed.
    const Node* above = nullptr;
  };

  void attach(std::unique_ptr<Node> node, std::size_t index);
  std::unique_ptr<Node> detach(Node& node);
  std::vector<Node*> childrenFromTop() const;
  void endLifetime() final;

  std::vector<std::unique_ptr<Node>> children_;
  bool rasterised_ = false;
  /// Whether nothing that the group holds changed at the last damage pass. Its own place, opacity and clip
  /// don't show in its raster, which is copied under them.
  bool calm_ = false;
  /// Set by setRasterised(false) while a raster is held: the next damage pass keeps it for one more paint.
  bool rasterLingers_ = false;
  /// The first node, in the order of painting, that changed within the group at the last damage pass, and
  /// at the one before. Only compared.
  const Node* changedFirst_ = nullptr;
  const Node* changedFirstBefore_ = nullptr;
  /// Made by the paint pass, and dropped when something in the group changes.
  mutable std::optional<Raster> raster_;
};

}  // namespace zelvo
