/*
 * Shows twelve numbered squares in a grid that can be rearranged by hand, as on a phone's home
 * screen. Holding one for a second sets them all shaking, after which a square follows the finger
 * and the others make room; a tap beside them ends it. The order of squares_ is the one record of
 * who stands where: placeOf reads it, drag changes it, and glideHome moves a square to match. A
 * carrier takes the touches and the position, and the figure inside it the turning and scaling, so
 * neither animation cancels the other.
 */
#include "harness/draggable_squares.h"

#include <algorithm>

#include "base/random.h"
#include "document/positions.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr int placeCount = 12;
constexpr int columns = 3;
constexpr Size squareSize{60, 60};
constexpr Point firstCenter{112, 142};
constexpr Point pitch{208, 206};
// Well under half the pitch of 206, so a centre is within reach of one place at most.
constexpr double dropReach = 40;

constexpr Duration longPressTime = 1s;
constexpr Duration moveTime = 150ms;
constexpr double liftedScale = 1.1;
constexpr double swingDegrees = 2;
constexpr int shortestSwing = 100;
constexpr int longestSwing = 150;

void scaleTo(Node& node, double scale) {
  animate(node, {.scale = scale, .time = moveTime});
}

}  // namespace

DraggableSquares::DraggableSquares(Frame& frame)
    : Group(frame.stage), top_(TOPNAVBAR + frame.metrics.halfSafeAreaHeightFactor) {
  // Added before the squares, so that it lies beneath them and gets the touches that miss them.
  add<TouchOverlay>(frame, {.onRelease = [this] { setShaking(false); }});
  for (int place = 1; place <= placeCount; ++place) {
    auto& carrier = add<Group>(centerOf(place));
    const Square square{&carrier, &carrier.add<Rectangle>({.size = squareSize, .fill = colors::black})};
    // The number tells the squares apart once they have moved.
    carrier.add<Text>({.text = std::to_string(place)});
    carrier.touched.connect(carrier, [this, square](const TouchEvent& touch) {
      handleTouch(square, touch);
      return true;
    });
    squares_.push_back(square);
  }
}

Point DraggableSquares::centerOf(int place) const {
  // Places count from 1. Place 5 is in row 1 and column 1, so its centre is at x 112 + 208 = 320
  // and y 142 + 206 = 348, plus top_.
  const int row = (place - 1) / columns;
  const int column = (place - 1) % columns;
  return firstCenter + Point{pitch.x * column, top_ + pitch.y * row};
}

int DraggableSquares::placeOf(Square square) const {
  // The search goes by carrier, since the place changes while the carrier stays the same.
  return static_cast<int>(std::ranges::find(squares_, square.carrier, &Square::carrier) - squares_.begin()) +
         1;
}

void DraggableSquares::handleTouch(Square square, const TouchEvent& touch) {
  if (touch.phase == TouchPhase::Began && !press_) {
    // One finger is followed at a time. The offset keeps the square from jumping until its centre
    // is under the finger.
    press_ = {touch.finger, square.carrier->position() - touch.position};
    square.carrier->captureTouch(touch);
    if (shaking_) return scaleTo(*square.figure, liftedScale);
    return loop().after(longPress_.restart(), longPressTime, [this, square] {
      // This has to come before the lift, because it sets the scale of all the figures back to 1.
      setShaking(true);
      scaleTo(*square.figure, liftedScale);
    });
  }
  if (!press_ || press_->finger != touch.finger) return;

  if (touch.isLast()) {
    press_.reset();
    longPress_.end();
    scaleTo(*square.figure, 1);
    // The place is looked up again here, as it may have changed during the drag.
    glideHome(placeOf(square));
  } else if (shaking_) {
    drag(square, touch.position + press_->offset);
  } else if (!square.figure->contentBounds().contains(touch.position)) {
    // Sliding off the square before the second is up calls off the hold.
    longPress_.end();
  }
}

void DraggableSquares::drag(Square square, Point center) {
  // A glide still under way would pull the square from the finger.
  square.carrier->cancelTransitions();
  square.carrier->toFront();
  square.carrier->setPosition(center);

  const int from = placeOf(square);
  for (int to = 1; to <= placeCount; ++to) {
    if (to == from || (centerOf(to) - center).length() > dropReach) continue;
    positions::move(squares_, from, to);
    // The squares between the two places have shifted by one. After a move from 2 to 5, places 2,
    // 3 and 4 glide, and 5 is left to the finger.
    for (int place = std::min(from, to); place <= std::max(from, to); ++place) {
      if (place != to) glideHome(place);
    }
  }
}

void DraggableSquares::glideHome(int place) {
  Group& carrier = *squares_[place - 1].carrier;
  const auto [x, y] = centerOf(place);
  carrier.cancelTransitions();
  animate(carrier, {.x = x, .y = y, .time = moveTime});
}

void DraggableSquares::setShaking(bool shaking) {
  // A call that changes nothing returns here, so a tap beside resting squares does nothing and a
  // swing is never started twice.
  if (std::exchange(shaking_, shaking) == shaking) return;
  for (const Square& square : squares_) {
    square.figure->cancelTransitions();
    square.figure->setRotation(0);
    square.figure->setScale(1);
    if (shaking) swing(*square.figure, swingDegrees);
  }
}

void DraggableSquares::swing(Rectangle& figure, double degrees) {
  // Each swing ends by starting one the other way, from 2 degrees to -2 and back, until setShaking
  // cancels it. The random times keep the squares out of step.
  animate(figure, {.rotation = degrees, .time = Duration(randomInt(shortestSwing, longestSwing))}, {},
          [this, &figure, degrees] { swing(figure, -degrees); });
}

}  // namespace zelvo
