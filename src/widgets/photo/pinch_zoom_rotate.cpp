/*
 * Turns touches on a node into dragging and zooming. A finger that goes down adds a dot, later
 * events find it by finger, and moveDot() scales the node by the change in the dots' spread and
 * carries it along with their middle. Every movement ends in keepWithinLimits(), which corrects
 * the size first and then the position.
 */
#include "widgets/photo/pinch_zoom_rotate.h"

#include <algorithm>

#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/layout.h"

namespace zelvo {
namespace {

constexpr double dotRadius = 50;
constexpr Color dotColor = Color::grey(1, 0.5);
/// Fingers closer than this say nothing about the zoom.
constexpr double smallestSpread = 1;

void grow(Node& node, double factor) {
  node.setScale(node.xScale() * factor, node.yScale() * factor);
}

// A gap at the start pulls the body back; otherwise a gap at the end pushes it on. For a frame
// from 0 to 100, a body from 10 to 130 shifts by -10, and one from -30 to 90 by 10.
double shiftAlong(double startGap, double endGap) {
  return startGap < 0 ? startGap : std::max(endGap, 0.0);
}

}  // namespace

double growthToCover(const Rect& frame, const Rect& body) {
  return std::max({1.0, frame.width / body.width, frame.height / body.height});
}

Point shiftToCover(const Rect& frame, const Rect& body) {
  return {shiftAlong(frame.left() - body.left(), frame.right() - body.right()),
          shiftAlong(frame.top() - body.top(), frame.bottom() - body.bottom())};
}

PinchZoomRotate& PinchZoomRotate::addBody(const Frame& frame, Node& node, BodyOptions options) {
  const auto body = std::make_shared<PinchZoomRotate>(frame, node, std::move(options));
  node.touched.connect(node, [body](const TouchEvent& touch) { return body->handle(touch); });
  return *body;
}

PinchZoomRotate::PinchZoomRotate(const Frame& frame, Node& node, BodyOptions options)
    : node_(node), options_(std::move(options)), dotsStay_(frame.device.isSimulator) {}

bool PinchZoomRotate::handle(const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began) {
    Dot& dot = dots_.emplace_back();
    dot.position = touch.position;
    hold(dot, touch);
    if (dotsStay_) showDot(dot);
    return true;
  }
  // A dot left behind on a simulator has no finger, so no event matches it until hold() gives it
  // one again.
  const auto dot = std::ranges::find(dots_, std::optional(touch.finger), &Dot::finger);
  if (dot == dots_.end()) return false;
  if (!touch.isLast()) {
    moveDot(*dot, touch.position);
  } else if (dotsStay_) {
    dot->finger.reset();
  } else {
    dots_.erase(dot);
  }
  return true;
}

void PinchZoomRotate::hold(Dot& dot, const TouchEvent& touch) {
  dot.finger = touch.finger;
  node_.captureTouch(touch);
}

// The handlers keep the dot's address, which a std::list leaves valid while other dots come and
// go.
void PinchZoomRotate::showDot(Dot& dot) {
  auto& circle = node_.stage().add<Circle>({.radius = dotRadius, .at = dot.position, .fill = dotColor});
  removeWith(node_, circle);
  removeWith(dot.scope, circle);

  dot.circle = circle;
  circle.touched.connect(circle, [this, &dot](const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) hold(dot, touch);
    return true;
  });
  circle.tapped.connect(circle, [this, &dot](const TapEvent& tap) {
    if (tap.count == 2) dots_.remove_if([&dot](const Dot& other) { return &other == &dot; });
    return true;
  });
}

void PinchZoomRotate::moveDot(Dot& dot, Point position) {
  // Taken before the dot moves, as center() is about to change. With dots at 100 and 200 and the
  // node at 170, moving the second dot to 300 takes the middle from 150 to 200 and doubles the
  // spread, so the node lands at 200 + 20 * 2 = 240.
  const Point fromCenter = node_.parent()->localToContent(node_.position()) - center();
  const double spreadBefore = spread();
  dot.position = position;
  if (dot.circle) dot.circle->setPosition(position);
  // A lone dot has a spread of 0, so its zoom is 1 and the node is just dragged.
  const double zoom = std::min(spreadBefore, spread()) < smallestSpread ? 1 : spread() / spreadBefore;

  grow(node_, zoom);
  placeOnScreen(center() + fromCenter * zoom);
  keepWithinLimits();
}

// Needs at least one dot, or it divides by zero.
Point PinchZoomRotate::center() const {
  Point sum;
  for (const Dot& dot : dots_) sum = sum + dot.position;
  return sum * (1.0 / dots_.size());
}

double PinchZoomRotate::spread() const {
  const Point middle = center();
  double sum = 0;
  for (const Dot& dot : dots_) sum += (dot.position - middle).length();
  return sum / dots_.size();
}

void PinchZoomRotate::placeOnScreen(Point position) {
  node_.setPosition(node_.parent()->contentToLocal(position));
}

void PinchZoomRotate::keepWithinLimits() {
  if (options_.textureLimit) {
    const Rect body = node_.contentBounds();
    grow(node_, std::min(1.0, *options_.textureLimit / std::max(body.width, body.height)));
  }
  // Covering comes last, because a gap in the frame would end up in the crop.
  if (!options_.frameRef) return;
  const Rect frame = options_.frameRef->contentBounds();
  // Growing precedes shifting, because a body smaller than the frame can't reach both of its
  // edges. It may take the body past the texture limit again.
  grow(node_, growthToCover(frame, node_.contentBounds()));
  placeOnScreen(node_.parent()->localToContent(node_.position()) +
                shiftToCover(frame, node_.contentBounds()));
}

}  // namespace zelvo
