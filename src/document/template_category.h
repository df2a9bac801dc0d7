// The categories of screen templates.
#pragma once

#include <optional>
#include <string_view>

namespace zelvo {

enum class TemplateCategory { Feeds, Images, Lists, Maps, Media, Others, Actions, Smart };

/// The stored name: "Feeds", "Images", ...
std::string_view nameOf(TemplateCategory category);
/// "Lists_Unlinked" counts as "Lists".
std::optional<TemplateCategory> templateCategoryNamed(std::string_view name);

}  // namespace zelvo
