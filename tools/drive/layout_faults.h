// Finds the faults of layout that a longer language or another device brings.
#pragma once

#include <string>
#include <vector>

namespace zelvo {

class Stage;

/// A sentence for each visible text that runs into another, or off a side of the screen.
std::vector<std::string> layoutFaults(const Stage& stage);

}  // namespace zelvo
