// The catalogue of the glyphs from which a user picks an icon.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/icon_data.h"

namespace zelvo {

class Typesetter;

/// The fonts that the pickers offer unless told otherwise.
std::vector<std::string> activeFonts();

/// Every glyph of some fonts, font after font.
class IconsList {
 public:
  IconsList(const Typesetter& typesetter, const std::vector<std::string>& fonts);

  int size() const { return static_cast<int>(icons_.size()); }
  /// From 0.
  const IconData& operator[](int index) const { return icons_.at(index); }
  /// The first entry with that icon's glyph, whatever its font.
  std::optional<int> indexOf(const std::optional<IconData>& icon) const;

 private:
  std::vector<IconData> icons_;
};

}  // namespace zelvo
