// The kinds of bar code, and what each can hold.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/native_controls.h"

namespace zelvo {

struct CodeType {
  /// As it is stored and sent.
  const char* id;
  const char* displayName;
  InputType inputType;
  std::optional<std::size_t> maxLength;
  const char* sample;

  bool accepts(std::string_view code) const;
};

/// In the picker's order. The first is the default.
inline constexpr std::array<CodeType, 4> codeTypes{{
    {"code128", "Code128", InputType::Default, std::nullopt, "ABC-abc-1234"},
    {"code39", "Code39", InputType::Default, 43, "ABC-1234"},
    {"ean8", "EAN-8", InputType::Number, 8, "90311017"},
    {"itf", "ITF-14", InputType::Number, 14, "97802013796243"},
}};

/// The default for an id that is unknown.
const CodeType& codeTypeOf(std::string_view id);

}  // namespace zelvo
