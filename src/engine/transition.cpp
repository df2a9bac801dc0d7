/*
 * Changes node properties, or calls a function, a step further on each motion frame until the time
 * is up. Both forms of animate build a Sequence and tween builds a lambda; runFrames then
 * registers either one with the loop under a Scope of its own and hands back a weak handle to it.
 * Ending that scope stops the frames, whether the last step is over, the handle cancels or a frame
 * throws.
 */
#include "engine/transition.h"

#include <cmath>
#include <vector>

#include "engine/figure.h"

namespace zelvo {
namespace {

// Ties a field of Step to the functions that read and write it on a node. One field may have
// several rows, as `scale` has one for each axis.
struct Property {
  std::optional<double> Step::*target;
  double (*get)(Node&);
  void (*set)(Node&, double);
};

// Throws std::bad_cast for a node that isn't a Figure. Reading a size works on any node, so the
// throw comes from the first frame that sets it, not from beginStep.
Figure& asFigure(Node& node) {
  return dynamic_cast<Figure&>(node);
}

constexpr auto getXScale = [](Node& node) { return node.xScale(); };
constexpr auto getYScale = [](Node& node) { return node.yScale(); };
// setScale takes both axes, so the other one is read back and passed on unchanged. That lets
// xScale and yScale run side by side in one step.
constexpr auto setXScale = [](Node& node, double value) { node.setScale(value, node.yScale()); };
constexpr auto setYScale = [](Node& node, double value) { node.setScale(node.xScale(), value); };

// Tracks are applied in the order of these rows, so a later row wins. A step with scale 2 and
// xScale 3 ends at 3 across and 2 down.
constexpr Property properties[] = {
    {&Step::x, [](Node& node) { return node.x(); }, [](Node& node, double value) { node.setX(value); }},
    {&Step::y, [](Node& node) { return node.y(); }, [](Node& node, double value) { node.setY(value); }},
    {&Step::width, [](Node& node) { return node.width(); },
     [](Node& node, double value) { asFigure(node).setWidth(value); }},
    {&Step::height, [](Node& node) { return node.height(); },
     [](Node& node, double value) { asFigure(node).setHeight(value); }},
    {&Step::scale, getXScale, setXScale},
    {&Step::scale, getYScale, setYScale},
    {&Step::xScale, getXScale, setXScale},
    {&Step::yScale, getYScale, setYScale},
    {&Step::rotation, [](Node& node) { return node.rotation(); },
     [](Node& node, double value) { node.setRotation(value); }},
    {&Step::alpha, [](Node& node) { return node.alpha(); },
     [](Node& node, double value) { node.setAlpha(value); }},
    {&Step::maskScale, [](Node& node) { return node.mask() ? node.mask()->scale : 1; },
     [](Node& node, double value) { node.setMaskScale(value); }},
};

// 125ms of 500ms gives 0.25. A time of zero gives 1 at once, since the comparison comes before the
// division.
double fractionOf(Duration elapsed, Duration time) {
  return elapsed >= time ? 1 : static_cast<double>(elapsed.count()) / time.count();
}

/// Runs `frame` on every frame until it answers true, and then `done`.
Transition runFrames(Loop& loop, Lifetime lifetime, std::function<bool()> frame, Callback done) {
  // The closure shares ownership of the scope while the handle holds it weakly, so dropping the
  // handle stops nothing.
  const auto scope = std::make_shared<Scope>(std::move(lifetime));
  // The scope is tested again after the frame because the frame itself may have ended it, and then
  // `done` must not run.
  loop.eachMotionFrame(*scope, [scope, frame = std::move(frame), done = std::move(done)] {
    try {
      if (!frame() || !scope->alive()) return;
    } catch (...) {
      // It would throw again on every frame.
      scope->end();
      throw;
    }
    // Ended before `done` is called, so that the frame isn't run again even if `done` throws.
    scope->end();
    callIfSet(done);
  });
  return Transition(scope);
}

// Plays the steps one at a time. While `tracks_` is empty, the step at `index_` has not yet read
// its starting values.
class Sequence {
 public:
  Sequence(Node& node, std::initializer_list<Step> steps, Curve easing)
      : node_(node), steps_(steps), easing_(easing), stepStart_(node.loop().now()) {
    // Without a delay the starting values are read now rather than on the first frame, so a change
    // made to the node in between doesn't shift them.
    if (!steps_.empty() && steps_.front().delay == 0ms) beginStep(steps_.front());
  }

  /// Answers true when the last step is over.
  bool operator()() {
    // One late frame may pass through several steps. With two steps of 100ms and a frame at 150ms,
    // the first is set to its end and the second, counted from 100ms, is already half way.
    for (; index_ < steps_.size(); ++index_) {
      const Step& step = steps_[index_];
      const Duration elapsed = node_.loop().now() - stepStart_ - step.delay;
      if (elapsed < 0ms) return false;
      if (!tracks_) beginStep(step);
      const double progress = step.easing.value_or(easing_)(fractionOf(elapsed, step.time));
      for (const Track& track : *tracks_) track.set(node_, std::lerp(track.from, track.to, progress));
      if (elapsed < step.time) return false;
      // The next step counts from when this one was due to end, so that a sequence doesn't drift.
      stepStart_ += step.delay + step.time;
      tracks_.reset();
    }
    return true;
  }

 private:
  struct Track {
    void (*set)(Node&, double);
    double from;
    double to;
  };

  // Reads the node as the previous step left it. From 10, a target of 5 leads to 15 when relative
  // and to 5 otherwise.
  void beginStep(const Step& step) {
    tracks_.emplace();
    for (const Property& property : properties) {
      if (const auto& target = step.*property.target) {
        const double from = property.get(node_);
        tracks_->push_back({property.set, from, step.relative ? from + *target : *target});
      }
    }
  }

  Node& node_;
  std::vector<Step> steps_;
  Curve easing_;
  Duration stepStart_;
  std::size_t index_ = 0;
  std::optional<std::vector<Track>> tracks_;
};

}  // namespace

bool Transition::isRunning() const {
  const auto scope = scope_.lock();
  return scope && scope->alive();
}

void Transition::cancel() {
  if (const auto scope = scope_.lock()) scope->end();
}

Transition animate(Node& node, const Step& step, Curve easing, Callback done) {
  return animate(node, std::initializer_list<Step>{step}, easing, std::move(done));
}

Transition animate(Node& node, std::initializer_list<Step> steps, Curve easing, Callback done) {
  return runFrames(node.loop(), node.transitionLifetime(), Sequence(node, steps, easing), std::move(done));
}

Transition tween(Loop& loop, Lifetime lifetime, Duration time, Curve easing,
                 std::function<void(double progress)> apply, Callback done) {
  // The time counts from this call, not from the first frame. The loop is held by reference and
  // must outlive the tween.
  const auto frame = [&loop, start = loop.now(), time, easing, apply = std::move(apply)] {
    const double fraction = fractionOf(loop.now() - start, time);
    apply(easing(fraction));
    // The exact comparison holds because fractionOf answers a literal 1 once the time is up.
    return fraction == 1;
  };
  return runFrames(loop, std::move(lifetime), frame, std::move(done));
}

}  // namespace zelvo
