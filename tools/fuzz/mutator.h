// Spoils an input a little at random. JSON and forms are mostly changed value by value, so that the result
// gets past the parser and into the code behind it.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace zelvo {

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  /// Pieces of `donor`, another input, may be grafted in.
  std::string mutate(std::string bytes, const std::string& donor);

  template <class Items>
  auto& pick(Items& items) {
    return items[below(std::size(items))];
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }
  std::string oddText();
  Json oddValue();
  void mutateJson(Json& root, Json donor);
  void mutateForm(std::string& bytes);
  void mutateBytes(std::string& bytes, const std::string& donor);

  std::mt19937 random_;
};

}  // namespace zelvo
