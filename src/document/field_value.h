// The value of one stored field: nothing, a text, a number, an icon, or any JSON that a document from
// elsewhere may hold. It never changes, so it is cheap to copy.
#pragma once

#include <compare>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "document/icon_data.h"

namespace zelvo {

class FieldValue {
 public:
  FieldValue() = default;
  FieldValue(std::nullopt_t) {}
  FieldValue(std::string text);
  FieldValue(const char* text) : FieldValue(std::string(text)) {}
  FieldValue(const IconData& icon);
  template <std::signed_integral Number>
  FieldValue(Number number) : FieldValue(fromNumber(number)) {}
  template <class T>
  FieldValue(const std::optional<T>& value) : FieldValue(value ? FieldValue(*value) : FieldValue()) {}

  static FieldValue fromFlag(bool flag);
  static FieldValue fromJson(Json json);
  /// What was typed into a field that held `earlier`: a number again where that was one and `typed` writes
  /// one, with `decimalSign` or a point for its fraction; otherwise the text as it is.
  static FieldValue fromTyped(std::string typed, const FieldValue& earlier, std::string_view decimalSign);

  explicit operator bool() const;

  /// Each is nothing when the value is of another type.
  std::optional<std::string> asText() const;
  std::optional<long long> asNumber() const;
  std::optional<bool> asFlag() const;
  std::optional<IconData> asIcon() const;

  /// A text as it is, nothing as the empty text, and anything else as JSON, but for the fraction of a
  /// number, which follows `decimalSign`.
  std::string text(std::string_view decimalSign = ".") const;
  /// Null for nothing.
  const Json& json() const;

  friend bool operator==(const FieldValue& a, const FieldValue& b);
  /// Nothing comes first, then the numbers, then everything else by the bytes of its text.
  friend std::weak_ordering operator<=>(const FieldValue& a, const FieldValue& b);

 private:
  static FieldValue fromNumber(long long number);

  std::shared_ptr<const Json> json_;
};

}  // namespace zelvo
