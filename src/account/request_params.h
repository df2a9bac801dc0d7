// The ordered pairs that a request to the backend carries, and their form on the wire.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace zelvo {

/// A text, a number, a flag or nothing, as the text that is sent for it.
class RequestValue {
 public:
  RequestValue(std::string text) : text_(std::move(text)) {}
  RequestValue(const char* text) : text_(text) {}
  RequestValue(bool flag) : text_(flag ? "true" : "false") {}
  RequestValue(double number);
  template <std::signed_integral Number>
  RequestValue(Number number) : RequestValue(static_cast<double>(number)) {}
  RequestValue(std::nullopt_t) : text_("nil") {}
  template <class T>
  RequestValue(const std::optional<T>& value) : RequestValue(value ? RequestValue(*value) : std::nullopt) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct RequestParam {
  std::string key;
  RequestValue value;
};

using RequestParams = std::vector<RequestParam>;

/// The pairs of `first`, then those of `second`.
RequestParams joined(RequestParams first, const RequestParams& second);

/// The text of a form body or a query.
std::string formEncode(const RequestParams& params);

}  // namespace zelvo
