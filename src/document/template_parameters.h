// The registry of screen templates. It is constant, and its texts are translation keys, so there is one
// for the whole program whatever the language. A stored document may name templates that it lacks.
#pragma once

#include <string_view>
#include <vector>

#include "document/template_entry.h"

namespace zelvo::TemplateParameters {

const std::vector<TemplateEntry>& all();

/// Null when there is no such template. No two categories share an id.
const TemplateEntry* entry(std::string_view id);
const TemplateEntry* entry(TemplateCategory category, std::string_view id);

/// The templates that the picker offers, in its order.
std::vector<const TemplateEntry*> order(TemplateCategory category);

/// Whether it is the icon of the YouTube feed, which the builder shows as a logo.
bool isYouTubeIcon(const IconData& icon);

}  // namespace zelvo::TemplateParameters
