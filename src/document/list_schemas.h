// The list templates of the registry. Each is one of a few base schemas, with a decoration.
#pragma once

#include <vector>

#include "document/template_entry.h"

namespace zelvo {

/// In the order of the template picker.
std::vector<TemplateEntry> listSchemas();

}  // namespace zelvo
