/*
 * Times work in milliseconds on a steady clock, and picks ranked samples without interpolating.
 */
#include "bench/timing.h"

#include <algorithm>
#include <chrono>

namespace zelvo::bench {

double timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Four samples at 0.5 give index 2, the upper middle; without samples at() throws.
  return samples.at(std::min(static_cast<std::size_t>(share * samples.size()), samples.size() - 1));
}

double median(std::vector<double> samples) {
  return percentile(std::move(samples), 0.5);
}

}  // namespace zelvo::bench
