// Timed changes of a node's properties. A transition belongs to its node: when the node is removed or the
// transition is cancelled it stops where it is, and its completion is never called.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/easing.h"
#include "engine/loop.h"

namespace zelvo {

class Node;

/// The values to reach. Each starts from what it is when the delay is over.
struct Step {
  std::optional<double> x, y;
  /// Only a Figure has a size to change.
  std::optional<double> width, height;
  /// `scale` is both of the other two.
  std::optional<double> scale, xScale, yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> maskScale;
  Duration time = 500ms;
  Duration delay = 0ms;
  /// In place of the easing of the whole sequence.
  std::optional<Curve> easing;
  /// The values are amounts to add.
  bool relative = false;
};

/// A handle on a running transition. Dropping it lets the transition run on.
class Transition {
 public:
  Transition() = default;
  explicit Transition(std::weak_ptr<Scope> scope) : scope_(std::move(scope)) {}

  bool isRunning() const;
  void cancel();

 private:
  std::weak_ptr<Scope> scope_;
};

/// `done` is guarded by the node's lifetime alone; if it uses something shorter-lived, pass it through
/// that one's `lifetime().guard(...)`.
Transition animate(Node& node, const Step& step, Curve easing = {}, Callback done = {});
/// Runs the steps one after another.
Transition animate(Node& node, std::initializer_list<Step> steps, Curve easing = {}, Callback done = {});

/// Calls `apply` on every frame with the eased progress, the last time with 1: for whatever isn't a
/// property of a node.
Transition tween(Loop& loop, Lifetime lifetime, Duration time, Curve easing,
                 std::function<void(double progress)> apply, Callback done = {});

}  // namespace zelvo
