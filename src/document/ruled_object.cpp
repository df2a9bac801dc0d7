#include "document/ruled_object.h"

#include <algorithm>

#include "document/field_rule.h"

namespace zelvo {

bool RuledObject::ready() const {
  return std::ranges::all_of(
      rules(), [this](const FieldRule& rule) { return !rule.required || getAttribute(rule.key); });
}

const FieldRules& RuledObject::rules() const {
  static const FieldRules none;
  return none;
}

PutResult RuledObject::put(FieldKey field, FieldValue value) {
  const FieldRule* rule = findRule(rules(), field);
  if (!rule) return {};
  for (const auto normalise : rule->prepareData) {
    if (const auto text = value.asText()) value = normalise(*text);
  }
  const auto failed = value ? rule->constraints.firstFailureOfValue(value.json()) : std::nullopt;
  if (failed) value = {};
  setMember(keyOf(field), value);
  return value ? stored(ready()) : PutResult{PutCode::Rejected, failed};
}

}  // namespace zelvo
