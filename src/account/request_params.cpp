#include "account/request_params.h"

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {

RequestValue::RequestValue(double number) : text_(fmt::format("{:.14g}", number)) {}

RequestParams joined(RequestParams first, const RequestParams& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string formEncode(const RequestParams& params) {
  std::string form;
  for (const auto& [key, value] : params) {
    if (!form.empty()) form += '&';
    form += key + '=' + urlEscape(value.text());
  }
  return form;
}

}  // namespace zelvo
