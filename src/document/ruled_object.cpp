#include "document/ruled_object.h"

#include <algorithm>

#include "base/json.h"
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
  // A number, which a document from elsewhere may hold where we keep texts, is tested as it is written.
  const Json tested = value.json().is_number() ? Json(value.text()) : value.json();
  const auto failed = value ? rule->constraints.firstFailureOfValue(tested) : std::nullopt;
  if (failed) value = {};
  setMember(keyOf(field), value);
  return value ? stored(ready()) : PutResult{PutCode::Rejected, failed};
}

}  // namespace zelvo
