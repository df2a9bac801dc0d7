/*
 * Finds a field's rule by a linear search, in which the first match wins.
 */
#include "document/field_rule.h"

#include <algorithm>

namespace zelvo {

// The result points into `rules`, so it lasts no longer than that vector's elements.
const FieldRule* findRule(const FieldRules& rules, FieldKey key) {
  const auto found = std::ranges::find(rules, key, &FieldRule::key);
  return found == rules.end() ? nullptr : &*found;
}

}  // namespace zelvo
