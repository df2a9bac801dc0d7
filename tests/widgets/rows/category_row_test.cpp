// A header row's title, in letters that reach far below or above their line.
#include "widgets/rows/category_row.h"

#include <gtest/gtest.h>

#include "document/template_parameters.h"
#include "engine/text.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using CategoryRows = FrameRig;

TEST_F(CategoryRows, ATitleIsDrawnWholeWithinItsBand) {
  // A letter of each group that lists headed by one style may have, and its bands.
  for (const char* id : {"List_Contact", "List_Segment", "List_Section"}) {
    const TemplateEntry& entry = *TemplateParameters::entry(id);
    for (const char* letter : {"A", "ع", "ج", "ག", "ဤ", "ਉ"}) {
      auto& row = stage.add<CategoryRow>(
          CategoryRowOptions{.text = letter, .height = entry.categoryRowHeight, .style = entry.style});
      const auto& title = dynamic_cast<const Text&>(*row.children().at(1));
      const Rect ink = title.transform().map(title.inkBounds());
      EXPECT_GE(ink.top(), 0) << id << ' ' << letter;
      EXPECT_LE(ink.bottom(), entry.categoryRowHeight) << id << ' ' << letter;
      row.remove();
    }
  }
}

}  // namespace
}  // namespace zelvo
