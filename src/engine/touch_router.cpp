/*
 * Follows each finger from its start to its end and offers its events to the nodes under it,
 * topmost first, until one takes them. A node that captures a finger gets its later events
 * wherever it goes. Nodes are held weakly, since handlers may remove them at any point.
 */
#include "engine/touch_router.h"

#include <algorithm>

#include "engine/figure.h"
#include "engine/stage.h"

namespace zelvo {
namespace {

constexpr double tapSlop = 20;
constexpr Duration longestTap = 800ms;
constexpr double doubleTapSlop = 50;
constexpr Duration doubleTapGap = 300ms;

/// `point` is in the coordinates of the node's parent.
bool collectHits(Node& node, Point point, std::vector<Weak<Node>>& hits) {
  // A touchable node is tested even while it is hidden or fully transparent.
  if (!node.isTouchable() && (!node.isVisible() || node.alpha() == 0)) return false;
  const auto toLocal = node.transform().inverted();
  if (!toLocal) return false;
  point = toLocal->map(point);
  if (!node.admits(point)) return false;

  bool hit = false;
  if (const Group* group = node.asGroup()) {
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      // `|=` doesn't short-circuit, so siblings beneath a hit are collected too. They run from
      // last to first, and a group follows its children, which gives the order of delivery.
      hit |= collectHits(**child, point, hits);
    }
  } else {
    hit = static_cast<const Figure&>(node).contains(point);
  }
  if (hit) hits.emplace_back(node);
  return hit;
}

}  // namespace

std::vector<Weak<Node>> TouchRouter::nodesAt(Point position) const {
  std::vector<Weak<Node>> hits;
  // Over an empty place the stage itself stands in, so the app-wide listeners still hear the
  // touch.
  if (!collectHits(stage_, position, hits)) hits.emplace_back(stage_);
  return hits;
}

void TouchRouter::touch(TouchPhase phase, int finger, Point position) {
  Loop& loop = stage_.loop();
  if (phase == TouchPhase::Began) {
    // A finger that comes down twice ends its first touch properly, so that its listeners aren't
    // left waiting.
    if (fingers_.contains(finger)) touch(TouchPhase::Cancelled, finger, position);
    fingers_[finger] = {.start = position, .startTime = loop.now()};
  }
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  Finger& state = found->second;
  state.position = position;
  const TouchEvent event{phase, finger, position, state.start, loop.now()};
  // Once set this stays set, so a finger that wanders off and comes back makes no tap.
  state.hasTravelled |= event.travel().length() > tapSlop || fingers_.size() > 1;

  // The tap belongs to what was under the finger, not to whatever the release brings up.
  const bool isTap =
      phase == TouchPhase::Ended && !state.hasTravelled && event.time - state.startTime <= longestTap;
  const auto tapNodes = isTap ? nodesAt(position) : std::vector<Weak<Node>>();

  loop.dispatch([&] { deliver(event); });
  // The entry must outlast `deliver`, which looks it up, but `state` dangles from here on, which
  // is why `isTap` is worked out earlier.
  if (event.isLast()) fingers_.erase(finger);
  if (isTap) loop.dispatch([&] { tap(position, tapNodes); });
}

void TouchRouter::deliver(const TouchEvent& event) {
  // A copy, as a handler may capture, release or cancel the finger.
  const Finger before = fingers_.at(event.finger);
  // An uncaptured finger is looked up anew at each event. After a capture only the holder hears,
  // and nobody once it has let go or is gone.
  for (const auto& node : before.captured ? std::vector{before.holder} : nodesAt(event.position)) {
    if (node && node->touched.emit(event)) break;
  }

  // Told only now, so that a node that hands a touch on isn't entered again from inside its own handler.
  const auto finger = fingers_.find(event.finger);
  if (finger == fingers_.end()) return;
  TouchEvent cancelled = event;
  cancelled.phase = TouchPhase::Cancelled;
  for (const auto& node : std::exchange(finger->second.displaced, {})) {
    if (node) node->touched.emit(cancelled);
  }
}

void TouchRouter::tap(Point position, const std::vector<Weak<Node>>& nodes) {
  const Duration now = stage_.loop().now();
  // The gap runs from the previous tap, so taps at 0, 250 and 500 ms in one spot count 1, 2 and 3.
  const bool repeats =
      now - lastTapTime_ <= doubleTapGap && (position - lastTap_.position).length() <= doubleTapSlop;
  lastTap_ = {position, repeats ? lastTap_.count + 1 : 1};
  lastTapTime_ = now;
  for (const auto& node : nodes) {
    // A node that the release removed had the touch, so the tap must not fall through to what lay beneath.
    if (!node || node->tapped.emit(lastTap_)) break;
  }
}

void TouchRouter::wheel(const WheelEvent& event) {
  if (!fingers_.empty()) return;
  stage_.loop().dispatch([&] {
    const auto nodes = nodesAt(event.position);
    // A node that listens only for touches still stops the wheel from reaching what lies beneath;
    // just its ancestors are tried next.
    const auto top = std::ranges::find_if(
        nodes, [](const auto& node) { return node->touched.hasListeners() || node->wheeled.hasListeners(); });
    for (Node* node = top == nodes.end() ? nullptr : top->get(); node; node = node->parent()) {
      if (node->wheeled.emit(event)) break;
    }
  });
}

void TouchRouter::cancelAll() {
  // Goes through a copy, because each cancelled touch erases its entry.
  for (const auto& [finger, state] : std::map(fingers_)) touch(TouchPhase::Cancelled, finger, state.position);
}

void TouchRouter::capture(int finger, Node& node) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  Finger& state = found->second;
  // The former holder is only noted here; `deliver` tells it of the cancellation after the current
  // event.
  if (state.holder && state.holder.get() != &node) state.displaced.push_back(state.holder);
  state.captured = true;
  state.holder = node;
}

void TouchRouter::release(int finger, const Node& node) {
  const auto found = fingers_.find(finger);
  // `captured` stays set, so the rest of this touch goes to no other node unless one captures it.
  if (found != fingers_.end() && found->second.holder.get() == &node) found->second.holder.reset();
}

}  // namespace zelvo
