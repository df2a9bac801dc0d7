// Takes the figures of this build and of another one in turn, in the same run, so that whatever else the
// machine does weighs on both alike: a change is measured against the build it changes.
#pragma once

#include <set>
#include <string>

#include "base/files.h"

namespace zelvo::bench {

struct Comparison {
  /// The other build's folder, which holds bin/zelvo-bench.
  Path against;
  int repeats = 5;
  bool brief = false;
  /// The figures to take, or none for all that each build knows.
  std::set<std::string> only;
};

/// Each repeat runs both benches once, for one taking of every figure, the two in turns that alternate which
/// goes first. Prints each figure's median in both, and their ratio with the least and the most of the
/// repeats' own ratios; a figure that only one build knows is taken in that one alone.
void compare(const Comparison& comparison, bool json);

}  // namespace zelvo::bench
