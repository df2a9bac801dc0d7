// The stored texts of an enum whose values count from 0, listed in the same order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvo {

/// `last` is the enum's last value.
template <auto last>
struct EnumNames {
  using Enum = decltype(last);

  template <std::convertible_to<std::string_view>... Names>
  requires(sizeof...(Names) == static_cast<std::size_t>(last) + 1) constexpr EnumNames(Names... all)
      : names{all...} {}

  constexpr std::string_view operator[](Enum value) const { return names[static_cast<std::size_t>(value)]; }

  constexpr std::optional<Enum> find(std::string_view name) const {
    const auto* found = std::ranges::find(names, name);
    return found == std::end(names) ? std::nullopt : std::optional(static_cast<Enum>(found - names));
  }

  std::string_view names[static_cast<std::size_t>(last) + 1];
};

}  // namespace zelvo
