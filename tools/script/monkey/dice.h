// Random choices that a seed repeats. The standard distributions aren't used, because they differ from one
// library to the next.
#pragma once

#include <iterator>
#include <random>
#include <vector>

#include "engine/geometry.h"
#include "engine/loop.h"

namespace zelvo {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  double between(double low, double high) { return low + (high - low) * engine_() / (engine_.max() + 1.0); }
  Duration between(Duration low, Duration high) {
    return Duration(static_cast<Duration::rep>(between(low.count(), high.count())));
  }
  bool chance(double share) { return between(0, 1) < share; }
  Point within(const Rect& box) {
    return {between(box.left(), box.right()), between(box.top(), box.bottom())};
  }

  template <class Range>
  const auto& oneOf(const Range& choices) {
    return choices[engine_() % std::size(choices)];
  }

  /// The heavier a choice, the likelier. There must be at least one.
  template <class Range, class Weigh>
  const auto& oneOf(const Range& choices, Weigh weigh) {
    std::vector<double> sums;
    sums.reserve(std::size(choices));
    for (double sum = 0; const auto& choice : choices) sums.push_back(sum += weigh(choice));
    const double mark = between(0, sums.back());
    std::size_t index = 0;
    while (index + 1 < sums.size() && sums[index] <= mark) ++index;
    return choices[index];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace zelvo
