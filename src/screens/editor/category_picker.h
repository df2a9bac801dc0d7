// The two ways in which the categories of templates are offered: the picker's column of cards, and the cell
// of the record editor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/template_category.h"
#include "widgets/fields/picker_cell.h"

namespace zelvo {

class ExpansibleScroller;

/// The stem of the category's pictures: "assets/images/Picker/Link_To/maps".
std::string pictureStemOf(TemplateCategory category);

/// The cards, started, with that of `initial` open.
ExpansibleScroller& linkCategoryPicker(Frame& frame, Group& parent,
                                       const std::vector<TemplateCategory>& offered, TemplateCategory initial,
                                       std::function<void(TemplateCategory)> chosen);

/// Makes `field` the "link_to" cell, whose rows are the offered categories in their order.
PickerCellOptions KSCategoryPicker(const Frame& frame, const std::vector<TemplateCategory>& offered,
                                   FieldOptions field);

}  // namespace zelvo
