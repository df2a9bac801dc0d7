#include "base/random.h"

#include <random>

namespace zelvo {

int randomInt(int low, int high) {
  std::random_device source("getentropy");
  return std::uniform_int_distribution(low, high)(source);
}

}  // namespace zelvo
