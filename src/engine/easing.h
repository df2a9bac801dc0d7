// The curves by which a transition's progress follows its time.
#pragma once

namespace zelvo {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  OutCirc,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// An easing, and for an elastic one the length of a swing as a fraction of the whole time.
struct Curve {
  constexpr Curve(Easing easing = Easing::Linear, double period = 0.3) : easing(easing), period(period) {}

  /// The progress at `time`, which runs from 0 to 1.
  double operator()(double time) const;

  Easing easing;
  double period;
};

}  // namespace zelvo
