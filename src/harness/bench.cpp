/*
 * Calls each theme's function and copies its rows into one vector.
 */
#include "harness/bench.h"

namespace zelvo {

std::vector<Bench> allBenches() {
  std::vector<Bench> all;
  for (const auto theme : benchThemes) {
    for (const Bench& bench : theme()) all.push_back(bench);
  }
  return all;
}

}  // namespace zelvo
