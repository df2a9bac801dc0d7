/*
 * Flattens the glyphs of several fonts into one list, whose order gives the indices that the
 * pickers work with.
 */
#include "widgets/icons/icons_list.h"

#include <algorithm>

#include "frame/fonts.h"

namespace zelvo {

std::vector<std::string> activeFonts() {
  return {categoryIconFonts.begin(), categoryIconFonts.end()};
}

IconsList::IconsList(const Typesetter& typesetter, const std::vector<std::string>& fonts) {
  for (const auto& font : fonts) {
    // A glyph that two fonts share gets an entry for each, and indexOf finds the earlier.
    for (auto& glyph : glyphsOf(typesetter, font)) icons_.push_back({std::move(glyph), font});
  }
}

std::optional<int> IconsList::indexOf(const std::optional<IconData>& icon) const {
  const auto found = icon ? std::ranges::find(icons_, icon->value, &IconData::value) : icons_.end();
  return found == icons_.end() ? std::nullopt : std::optional<int>(found - icons_.begin());
}

}  // namespace zelvo
