#include "base/random.h"

#include <functional>
#include <random>

namespace zelvo {

int randomInt(int low, int high) {
  std::random_device source("getentropy");
  return std::uniform_int_distribution(low, high)(source);
}

int scatteredInt(double key, int low, int high) {
  return low + static_cast<int>(std::hash<double>()(key) % (high - low + 1));
}

}  // namespace zelvo
