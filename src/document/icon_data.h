// An icon as documents store it: one glyph, and the name of the icon font that it belongs to.
#pragma once

#include <string>

namespace zelvo {

struct IconData {
  /// The font of the templates' own icons.
  static constexpr const char* defaultFont = "General";
  /// The font of a link that names none.
  static constexpr const char* appFont = "vokarel";

  /// The glyph, in UTF-8.
  std::string value;
  std::string iconFont = defaultFont;
  /// A placeholder, which is drawn faded.
  bool isEmpty = false;

  friend bool operator==(const IconData&, const IconData&) = default;
};

}  // namespace zelvo
