// The categories under which an app can be filed. Documents, app records and the backend hold their ids.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace zelvo {

struct Frame;

struct AppCategoryEntry {
  std::string id;
  /// A label key, except in the sorted list.
  std::string label;
  std::string image;
  Color color = Color::hex(0x8F0C49);
};

/// How an app's category shows in its row of the apps list.
enum class CategoryDisplayMode {
  /// The category's picture is the row's background.
  ImageMode = 1,
  /// A plain row.
  ColorMode = 2,
};

namespace appCategoriesParams {

inline constexpr CategoryDisplayMode defaultMode = CategoryDisplayMode::ColorMode;

std::span<const AppCategoryEntry> getParams();
/// Null for an id that isn't in the table.
const AppCategoryEntry* find(std::string_view id);
const AppCategoryEntry& getDefault();
constexpr CategoryDisplayMode getDefaultMode() {
  return defaultMode;
}
/// With the labels translated into the language in use, and in their order.
std::vector<AppCategoryEntry> getSortedParams(const Frame& frame);

}  // namespace appCategoriesParams
}  // namespace zelvo
