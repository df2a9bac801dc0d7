/*
 * Finds a type by its id and checks texts against it. Lengths count bytes: nine digits are too
 * long for EAN-8, whose limit is 8.
 */
#include "screens/templates/codes/code_types.h"

#include <algorithm>

#include "base/validators.h"

namespace zelvo {

bool CodeType::accepts(std::string_view code) const {
  if (maxLength && code.size() > *maxLength) return false;
  return inputType != InputType::Number || validators::isNumber(code);
}

const CodeType& codeTypeOf(std::string_view id) {
  const auto type = std::ranges::find(codeTypes, id, &CodeType::id);
  return type == codeTypes.end() ? codeTypes.front() : *type;
}

}  // namespace zelvo
