// Times frames one by one, since what matters about them is how they are spread.
#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace zelvo::bench {

/// Every frame is measured at this size.
inline constexpr Size framePixels{1170, 2532};

/// The real time that `work` takes, in milliseconds.
double timeOf(const std::function<void()>& work);
/// `share` is 0.5 for the median.
double percentile(std::vector<double> samples, double share);

}  // namespace zelvo::bench
