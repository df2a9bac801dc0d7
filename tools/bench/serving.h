// How well the local backend serves pages while others sign in: every sign-in spends a deliberately slow
// password hash, which must not hold up anyone else's request, nor take memory without bound. All of it stays
// on loopback.
#pragma once

#include <vector>

#include "bench/timing.h"

namespace zelvo::bench {

struct ServingFigures {
  /// Published pages served a second while a few clients, and then a flood of them, sign in again and again,
  /// each over the same alone.
  std::vector<Measurement> underSignIns;
  /// The most that the backend, a program of its own, ever had resident.
  Measurement peakMemory;
};

ServingFigures measureServingUnderSignIns(const Effort& effort);

}  // namespace zelvo::bench
