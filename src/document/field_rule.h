// The rule of one field: which values it accepts and, for a row of a list, how it is edited, sorted and
// shown while it is empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/validators.h"
#include "document/document_locale.h"
#include "document/field_key.h"
#include "document/field_value.h"
#include "document/image_style.h"
#include "document/wheel_columns.h"

namespace zelvo {

/// The wheel of a picker cell, and how its choices are stored and shown.
struct PickerRule {
  struct Choice {
    FieldValue value;
    std::string label;
  };

  /// Reads a field of the row as it is at that moment.
  using Row = std::function<FieldValue(FieldKey)>;

  /// A wheel can't be left without a choice, so it opens on what the row holds.
  ColumnData (*columnData)(const DocumentLocale& locale, Row row);
  /// What to store in the row, and what to show in the cell.
  Choice (*saveData)(const WheelValues& values, const DocumentLocale& locale);
  /// What the cell shows for a stored value.
  std::string (*createLabel)(const FieldValue& value, const DocumentLocale& locale);
};

/// The input that edits a field in the record editor.
struct WidgetParameters {
  enum class Kind { TextField, TextBox, PickerCell, ImageField, IconField };
  enum class InputType { Default, Phone, Email, Url };

  Kind kind = Kind::TextField;
  SchemaText labelText;
  SchemaText hintText;
  /// The longest text that can be typed, in bytes.
  std::optional<int> charSize;
  InputType inputType = InputType::Default;
  bool submitOnReturnKey = false;
  bool unlimittedChar = false;
};

struct FieldRule {
  FieldKey key;
  Constraints constraints;
  std::vector<validators::Normaliser> prepareData;
  bool required = false;
  FieldValue defaultValue;

  /// Nothing for a field that isn't edited by hand.
  std::optional<WidgetParameters> widgetParameters;
  /// The place in the record editor, from 1. The field at 1 labels the row.
  std::optional<int> fillingPosition;
  /// The rank among the keys that rows sort by, from 1.
  std::optional<int> sortPriority;
  /// What a row without the field sorts as.
  FieldValue lowestValue = "";
  std::function<FieldValue(const DocumentLocale&)> sampleValue;
  ImageStyle imageStyle = ImageStyle::Circle;
  std::optional<PickerRule> picker;
};

using FieldRules = std::vector<FieldRule>;

const FieldRule* findRule(const FieldRules& rules, FieldKey key);

}  // namespace zelvo
