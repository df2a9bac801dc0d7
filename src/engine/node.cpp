/*
 * Keeps a node's place and look, and asks the stage for a paint when they change. A change of look
 * goes through invalidate(), which also sets changed_; a move only asks for the paint. Coordinates
 * reach the screen through transform() at each level, multiplied up through the parents.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/art_library.h"
#include "engine/qt/artwork.h"
#include "engine/stage.h"
#include "engine/touch_router.h"

namespace zelvo {

Node::~Node() = default;

Loop& Node::loop() const {
  return stage_.loop_;
}

void Node::remove() {
  if (isRemoved()) return;
  // The loop holds the node until the event is over, so the clean-ups that endLifetime() runs find
  // it whole.
  if (parent_) loop().disposeLater(parent_->detach(*this));
  endLifetime();
}

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  if (parent_) parent_->insert(*this, 0);
}

void Node::setAlpha(double alpha) {
  change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

bool Node::isShown() const {
  return visible_ && alpha_ > 0 && !isRemoved() && (!parent_ || parent_->isShown());
}

void Node::setMask(std::optional<Mask> mask) {
  if (!mask && !mask_) return;
  // A picture that isn't found leaves the node unmasked rather than hidden.
  maskArtwork_ = mask ? stage_.art().find(mask->picture) : nullptr;
  mask_ = maskArtwork_ ? std::move(mask) : std::nullopt;
  invalidate();
}

void Node::setMaskScale(double scale) {
  if (mask_) reposition(mask_->scale, scale);
}

Rect Node::maskBounds() const {
  return maskBounds(mask_->scale);
}

Rect Node::maskBounds(double scale) const {
  return Rect::centeredOn(mask_->at, mask_->size.value_or(maskArtwork_->size()) * scale);
}

bool Node::admits(Point point) const {
  if (clip_ && !clip_->contains(point)) return false;
  if (!mask_) return true;
  const Rect box = maskBounds();
  // The test for an empty box comes first, as a mask scaled to 0 would divide by zero.
  return !box.isEmpty() && box.contains(point) &&
         maskArtwork_->covers({(point.x - box.x) / box.width, (point.y - box.y) / box.height});
}

Transform Node::transform() const {
  Transform result = Transform::scaling(scale_.x, scale_.y);
  if (rotation_ != 0) result = Transform::rotation(rotation_) * result;
  // With the anchor at the centre of a box from 0 to 100, scale 2 and position 300, the centre
  // maps to 100, so the origin lands at 200.
  const Point origin = anchor_ ? position_ - result.map(localBounds().at(*anchor_)) : position_;
  result.dx = origin.x;
  result.dy = origin.y;
  return result;
}

Transform Node::contentTransform() const {
  return parent_ ? parent_->contentTransform() * transform() : transform();
}

Point Node::contentToLocal(Point point) const {
  // A node scaled to 0 has no inverse; the point then comes back unchanged.
  return contentTransform().inverted().value_or(Transform()).map(point);
}

void Node::captureTouch(const TouchEvent& touch) {
  stage_.touches().capture(touch.finger, *this);
}

void Node::releaseTouch(const TouchEvent& touch) {
  stage_.touches().release(touch.finger, *this);
}

void Node::makeModal() {
  touched.connect(*this, [](const TouchEvent&) { return true; });
  tapped.connect(*this, [](const TapEvent&) { return true; });
}

Lifetime Node::transitionLifetime() {
  // Made anew after cancelTransitions(), and nested in the node's own lifetime.
  if (!transitions_) transitions_.emplace(lifetime());
  return *transitions_;
}

void Node::invalidate() {
  changed_ = true;
  askForPaint();
}

void Node::askForPaint() {
  stage_.needsPaint_ = true;
}

}  // namespace zelvo
