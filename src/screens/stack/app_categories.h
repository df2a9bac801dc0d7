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

namespace appCategoriesParams {

std::span<const AppCategoryEntry> getParams();
/// Null for an id that isn't in the table.
const AppCategoryEntry* find(std::string_view id);
const AppCategoryEntry& getDefault();
/// With the labels translated into the language in use, and in their order.
std::vector<AppCategoryEntry> getSortedParams(const Frame& frame);

}  // namespace appCategoriesParams
}  // namespace zelvo
