// How well the local backend serves pages while others sign in: every sign-in spends a deliberately slow
// password hash, which must not hold up anyone else's request. All of it stays on loopback.
#pragma once

#include "bench/timing.h"

namespace zelvo::bench {

/// Published pages served a second while eight clients sign in again and again, over the same alone.
Measurement measureServingUnderSignIns(const Effort& effort);

}  // namespace zelvo::bench
