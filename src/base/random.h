// Random numbers from the system's own source, which needs no seed and keeps no state of ours.
#pragma once

namespace zelvo {

/// A whole number from `low` to `high`, both included.
int randomInt(int low, int high);
/// The same for what only has to look irregular: a key always gives the same number, so a run can be
/// repeated.
int scatteredInt(double key, int low, int high);

}  // namespace zelvo
