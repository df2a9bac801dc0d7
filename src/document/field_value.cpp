/*
 * Keeps a field's value as shared, constant JSON and reads it back by type. Values are built
 * through `fromJson`, and the readers go through `json()`, which presents a missing pointer as
 * JSON null. Typed text, display text and sort order are derived from that JSON.
 */
#include "document/field_value.h"

#include <cmath>
#include <regex>

#include "base/json.h"
#include "base/text.h"

namespace zelvo {

FieldValue::FieldValue(std::string text) : FieldValue(fromJson(std::move(text))) {}

FieldValue::FieldValue(const IconData& icon) {
  Json stored = {{"value", icon.value}, {"iconFont", icon.iconFont}};
  // Written only when true; `asIcon` reads a missing flag as false.
  if (icon.isEmpty) stored["isEmpty"] = true;
  *this = fromJson(std::move(stored));
}

FieldValue FieldValue::fromFlag(bool flag) {
  return fromJson(flag);
}

FieldValue FieldValue::fromNumber(long long number) {
  return fromJson(number);
}

FieldValue FieldValue::fromJson(Json json) {
  FieldValue value;
  value.json_ = std::make_shared<const Json>(std::move(json));
  return value;
}

// A stored JSON null counts as nothing too, whereas false, 0 and the empty text count as values.
FieldValue::operator bool() const {
  return !json().is_null();
}

std::optional<std::string> FieldValue::asText() const {
  return json().is_string() ? std::optional(json().get<std::string>()) : std::nullopt;
}

std::optional<long long> FieldValue::asNumber() const {
  // The numbers of a document are times, and the calendar can't name a day far beyond this one.
  constexpr double limit = 1e15;
  // The range is checked as a double first, since converting a floating-point number that doesn't
  // fit a long long is undefined. A fraction within the limit is cut off: 2.9 reads as 2.
  if (!json().is_number() || std::abs(json().get<double>()) > limit) return std::nullopt;
  return json().get<long long>();
}

std::optional<bool> FieldValue::asFlag() const {
  return json().is_boolean() ? std::optional(json().get<bool>()) : std::nullopt;
}

std::optional<IconData> FieldValue::asIcon() const {
  const auto glyph = stringAt(json(), "value");
  if (!glyph) return std::nullopt;
  return IconData{*glyph, stringAt(json(), "iconFont").value_or(IconData::defaultFont),
                  boolAt(json(), "isEmpty").value_or(false)};
}

FieldValue FieldValue::fromTyped(std::string typed, const FieldValue& earlier, std::string_view decimalSign) {
  // The numbers of JSON, less their exponents, which nobody types as a price or a count.
  static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?)");
  if (!earlier.json().is_number()) return typed;
  // With "," as the sign, "2,50" becomes "2.50" and is stored as the number 2.5. "007" and
  // "1,000.5" don't match the pattern and stay texts, just as they were typed.
  std::string written = replaceAll(typed, decimalSign, ".");
  const auto parsed = std::regex_match(written, number) ? parseJson(written) : std::nullopt;
  return parsed ? fromJson(*parsed) : FieldValue(std::move(typed));
}

std::string FieldValue::text(std::string_view decimalSign) const {
  if (const auto text = asText()) return *text;
  // As it was written, where the long long of a time would drop its fraction.
  if (json().is_number_float()) return replaceAll(toJsonText(json()), ".", decimalSign);
  // A whole number beyond the limit of `asNumber` falls through to the JSON text below, so its
  // digits aren't lost.
  if (const auto number = asNumber()) return std::to_string(*number);
  return *this ? toJsonText(json()) : "";
}

const Json& FieldValue::json() const {
  static const Json null;
  return json_ ? *json_ : null;
}

bool operator==(const FieldValue& a, const FieldValue& b) {
  return a.json() == b.json();
}

std::weak_ordering operator<=>(const FieldValue& a, const FieldValue& b) {
  const auto rank = [](const FieldValue& value) {
    const auto number = value.asNumber();
    // False sorts before true, which puts nothing first and numbers ahead of the rest. Numbers
    // with the same whole part, such as 1.2 and 1.9, tie at 1 and are then ordered by their texts.
    return std::tuple(static_cast<bool>(value), !number, number.value_or(0), value.text());
  };
  return rank(a) <=> rank(b);
}

}  // namespace zelvo
