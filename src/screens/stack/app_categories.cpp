/*
 * Serves its lookups from one table that is built on the first call and then lives as long as the
 * program, so spans and pointers into it stay valid; only the sorted list is a copy.
 */
#include "screens/stack/app_categories.h"

#include <algorithm>

#include "frame/frame.h"

namespace zelvo::appCategoriesParams {

std::span<const AppCategoryEntry> getParams() {
  static const std::string folder = "assets/images/Picker/Categories/";
  static const AppCategoryEntry entries[] = {
      {"ni", "news_&_information", folder + "news.jpg"},
      {"sp", "sports", folder + "sport.jpg"},
      {"en", "entertainment", folder + "Entertainment.jpg"},
      {"bu", "business", folder + "business.jpg"},
      {"ev", "events", folder + "events.jpg"},
      {"li", "lifestyle", folder + "lifestyle.jpg"},
      {"fd", "food_&_drink", folder + "food.jpg"},
      {"hf", "health_&_fitness", folder + "fitness.jpg"},
      {"ed", "education", folder + "Education.jpg"},
      {"ga", "government_affairs", folder + "Government.jpg"},
      {"re", "religion", folder + "religion.jpg"},
      {"tr", "travel", folder + "travel.jpg"},
      {"ph", "photography", folder + "photography.jpg"},
  };
  return entries;
}

const AppCategoryEntry* find(std::string_view id) {
  const auto entries = getParams();
  const auto found = std::ranges::find(entries, id, &AppCategoryEntry::id);
  return found == entries.end() ? nullptr : &*found;
}

const AppCategoryEntry& getDefault() {
  // Dereferenced without a check, so the table must keep its "bu" row.
  return *find("bu");
}

std::vector<AppCategoryEntry> getSortedParams(const Frame& frame) {
  std::vector sorted(getParams().begin(), getParams().end());
  // The labels are overwritten, which is why this works on a copy. Translating comes before
  // sorting, or the order would follow the keys.
  for (AppCategoryEntry& entry : sorted) entry.label = frame.trans(entry.label);
  std::ranges::sort(sorted, {}, &AppCategoryEntry::label);
  return sorted;
}

}  // namespace zelvo::appCategoriesParams
