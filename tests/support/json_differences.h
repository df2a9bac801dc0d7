// Compares two JSON documents key by key, so that a test says where they part.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/json.h"

namespace zelvo::test {

/// The places where `found` differs from `expected`, as JSON pointers: a key added or lost, a list of another
/// length, or a value of another type or another value. A whole number is the same whether it was read as
/// signed or not, but not once it has a fraction.
inline std::vector<std::string> differences(const Json& found, const Json& expected,
                                            const std::string& at = "") {
  const bool sameType = found.is_number() && expected.is_number()
                            ? found.is_number_float() == expected.is_number_float()
                            : found.type() == expected.type();
  if (!sameType || (!found.is_structured() && found != expected)) {
    return {fmt::format("{} {} != {}", at, found.dump(), expected.dump())};
  }
  if (found.is_array() && found.size() != expected.size()) {
    return {fmt::format("{} has {} != {}", at, found.size(), expected.size())};
  }
  std::vector<std::string> places;
  const auto compare = [&](const std::string& key, const Json& value, const Json& other) {
    const auto more = differences(value, other, fmt::format("{}/{}", at, key));
    places.insert(places.end(), more.begin(), more.end());
  };
  for (std::size_t i = 0; found.is_array() && i < found.size(); ++i)
    compare(std::to_string(i), found[i], expected[i]);
  if (!found.is_object()) return places;
  for (const auto& [key, value] : found.items()) {
    expected.contains(key) ? compare(key, value, expected[key])
                           : places.push_back(fmt::format("{}/{} added", at, key));
  }
  for (const auto& [key, value] : expected.items()) {
    if (!found.contains(key)) places.push_back(fmt::format("{}/{} lost", at, key));
  }
  return places;
}

}  // namespace zelvo::test
