/*
 * Converts template categories to and from their names through one table that both directions
 * share; one extra spelling is accepted when a name is looked up but never given back.
 */
#include "document/template_category.h"

#include "document/enum_names.h"

namespace zelvo {
namespace {

constexpr EnumNames<TemplateCategory::Smart> names{"Feeds", "Images", "Lists",   "Maps",
                                                   "Media", "Others", "Actions", "Smart"};

}  // namespace

std::string_view nameOf(TemplateCategory category) {
  return names[category];
}

std::optional<TemplateCategory> templateCategoryNamed(std::string_view name) {
  return name == "Lists_Unlinked" ? TemplateCategory::Lists : names.find(name);
}

}  // namespace zelvo
