// The band of a header row: a shade over the colour that the table gives the row, and a title. Its
// origin is the row's top-left corner.
#pragma once

#include <string>

#include "base/color.h"
#include "document/template_entry.h"
#include "engine/group.h"
#include "frame/metrics.h"

namespace zelvo {

struct CategoryRowOptions {
  std::string text;
  double height = 52;
  double width = contentWidth;
  /// Segments and sections have their title near the bottom; every other style centres it.
  TemplateStyle style = TemplateStyle::Grouped;
  double fontHeight = 28;
  Color textColor = colors::white;
};

class CategoryRow : public Group {
 public:
  using Options = CategoryRowOptions;

  CategoryRow(Stage& stage, const Options& options);
};

}  // namespace zelvo
