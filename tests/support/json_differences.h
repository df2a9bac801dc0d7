// Compares two JSON documents key by key, so that a test says where they part.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace zelvo::test {

/// The places where `found` differs from `expected`, as JSON pointers: a key added or lost, a list of another
/// length, or a value of another type or another value. A whole number is the same whether it was read as
/// signed or not, but not once it has a fraction.
inline std::vector<std::string> differences(const Json& found, const Json& expected, const std::string& at = "") {
  const bool sameType = found.is_number() && expected.is_number()
                            ? found.is_number_float() == expected.is_number_float()
                            : found.type() == expected.type();
  if (!sameType || (!found.is_structured() && found != expected)) {
    return {at + " " + found.dump() + " != " + expected.dump()};
  }
  std::vector<std::string> places;
  const auto add = [&](const std::vector<std::string>& more) { places.insert(places.end(), more.begin(), more.end()); };
  if (found.is_array()) {
    if (found.size() != expected.size()) {
      return {at + " has " + std::to_string(found.size()) + " != " + std::to_string(expected.size())};
    }
    for (std::size_t i = 0; i < found.size(); ++i) add(differences(found[i], expected[i], at + "/" + std::to_string(i)));
  }
  if (found.is_object()) {
    for (const auto& [key, value] : found.items()) {
      expected.contains(key) ? add(differences(value, expected[key], at + "/" + key))
                             : places.push_back(at + "/" + key + " added");
    }
    for (const auto& [key, value] : expected.items()) {
      if (!found.contains(key)) places.push_back(at + "/" + key + " lost");
    }
  }
  return places;
}

}  // namespace zelvo::test
